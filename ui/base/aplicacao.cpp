/*
 * Runs the Qt application and sends any exception that escapes an event handler to one place.
 * There, a handler set by a test takes the error text and throw offset; otherwise an error window
 * is shown and every event loop is asked to end with status 1. A flag records that ending, so
 * later startup code can check it. `preparar_ambiente` must run before the application object is
 * created.
 */
#include "ui/base/aplicacao.h"

#include <unistd.h>

#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/base/dialogos.h"
#include "ui/base/frm_erro.h"

namespace qlmr {

namespace {

// Empty unless `definir_tratador` set it; when empty, the error window is shown.
TAplicacao::TTratador tratador_teste;
bool encerrada = false;

// Rethrowing the stored exception is the only way to reach its `what()` text.
QString texto_excecao(const std::exception_ptr& excecao) {
    try {
        std::rethrow_exception(excecao);
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    } catch (...) {
        return QCoreApplication::translate("qlmr::TAplicacao", "Erro desconhecido");
    }
}

}  // namespace

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        tratar_excecao_atual();
        // The event counts as not handled, and the loop goes on until the exit requested by the
        // report.
        return false;
    }
}

void tratar_excecao_atual() {
    // Read before the text is built, because any throw along the way would replace the recorded
    // site.
    const quintptr endereco = endereco_ultimo_lancamento();
    const QString texto = texto_excecao(std::current_exception());
    if (tratador_teste) {
        tratador_teste(texto, endereco);
        return;
    }
    TAplicacao::aplicacaoException(texto, endereco);
}

void TAplicacao::aplicacaoException(const QString& texto, quintptr endereco) {
    // Shown over the active window (a modal dialog, if one is open), centred on it.
    auto FormErro = std::make_unique<TFormErro>(QApplication::activeWindow());
    FormErro->preencher(texto, endereco);
    // Set before the modal dialog runs, so code running inside its event loop already sees the
    // program as ended.
    encerrada = true;
    // A failure while showing the report is swallowed, so the exit below is still reached.
    try {
        dialogos::executar_modal(*FormErro);
    } catch (...) {
    }
    // Every running event loop, modal ones included, stops; the window's closing steps don't
    // run on this path.
    QCoreApplication::exit(1);
}

bool TAplicacao::encerrada_por_erro() { return encerrada; }

void TAplicacao::definir_tratador(TTratador tratador) { tratador_teste = std::move(tratador); }

bool preparar_ambiente() {
    const bool plataforma_dada = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!plataforma_dada && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("quilmaro: nenhuma tela disponível (DISPLAY e WAYLAND_DISPLAY vazios)\n",
                   stderr);
        return false;
    }
    // The browser engine refuses to start as root inside its sandbox.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        // Set only when unset, so a value the user gave is kept.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs(
            "quilmaro: executando como root; sandbox do navegador desativado "
            "(QTWEBENGINE_DISABLE_SANDBOX=1)\n",
            stderr);
    }
    // Qt accepts this attribute only before the application object exists, which is why this
    // function must run first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}

}  // namespace qlmr
