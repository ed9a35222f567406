#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "platform/recuperacao_diarios.h"
#include "ui/base/aplicacao.h"
#include "ui/base/dialogos.h"
#include "ui/base/idioma.h"
#include "ui/base/sinais_termino.h"
#include "ui/programa.h"

namespace {

// Pages whose in-place write was cut short go back to what they were, before anything else.
QStringList recuperar_paginas() {
    QStringList avisos;
    for (const std::string& aviso : qlmr::recuperar_diarios()) {
        std::fprintf(stderr, "quilmaro: %s\n", aviso.c_str());
        avisos << QString::fromStdString(aviso);
    }
    return avisos;
}

int executar(int argc, char** argv) {
    if (!qlmr::preparar_ambiente()) return 1;
    const QStringList reposicoes = recuperar_paginas();
    qlmr::TAplicacao aplicacao(argc, argv);
    aplicacao.setApplicationName(QStringLiteral("quilmaro"));
    aplicacao.setDesktopFileName(QStringLiteral("org.example.quilmaro"));
    qlmr::instalar_idioma(aplicacao);
    std::unique_ptr<qlmr::Tform_principal> form_principal;
    try {
        form_principal = qlmr::criar_programa();
    } catch (...) {
        // Built outside any event handler: the report is shown from here.
        qlmr::tratar_excecao_atual();
        return 1;
    }
    // A signal or the session's request closes the window as the user would (its closing steps
    // run, and the recent list is written when it goes); every event loop, a modal dialog's
    // too, then ends. Ready before the window is shown, which is when a style file given on the
    // command line colours the default page.
    qlmr::TSinaisTermino sinais([janela = form_principal.get()](int codigo) {
        janela->close();
        QCoreApplication::exit(codigo);
    });
    form_principal->show();
    // An error while the window was first shown has already ended the program.
    if (qlmr::TAplicacao::encerrada_por_erro()) return 1;
    if (!reposicoes.isEmpty())
        qlmr::dialogos::mensagem(form_principal.get(), reposicoes.join(u'\n'),
                                 QStringLiteral("Quilmaro Profissional"), QMessageBox::Information);
    // Ended while that message was open: the main loop must not start.
    if (const auto codigo = sinais.codigo()) return *codigo;
    return aplicacao.exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return executar(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quilmaro: %s\n", e.what());
    } catch (...) {
        std::fputs("quilmaro: unknown error\n", stderr);
    }
    return 1;
}
