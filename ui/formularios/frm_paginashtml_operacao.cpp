// The multiple pages dialog's operation: the block written into every ticked page, or taken
// out, on a worker thread. It runs from the first page to the last in one go and can't be
// cancelled; meanwhile the dialog keeps painting and answering, but neither closes nor starts
// anything else, and the call returns only when the last page is done.
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <exception>
#include <memory>

#include "engine/bloco_estilo.h"
#include "engine/formato_pagina.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"

namespace qlmr {

namespace {

// The pages in list order, a progress value set before each is handled (only when it changes),
// and the first error, which ends the run: the pages after it stay untouched. Counts the pages
// whose DOCTYPE the classic marker line now hides.
struct TTrabalhoOperacao {
    std::vector<std::optional<std::string>> paginas;
    int tipo = operacao_inserir;
    TCoresBarra cores;
    TFormato formato = TFormato::classico;
    std::exception_ptr erro;
    int doctype_escondido = 0;

    template <class F>
    void executar(F&& progresso) {
        const auto total = static_cast<long long>(paginas.size());
        int ultimo = 0;
        try {
            for (long long i = 0; i < total; ++i) {
                const int valor = static_cast<int>(i * 100 / total);
                if (valor != ultimo) progresso(ultimo = valor);
                const auto& pagina = paginas[static_cast<std::size_t>(i)];
                if (!pagina) continue;
                if (tipo == operacao_inserir) {
                    const bool doctype =
                        formato == TFormato::classico && pagina_com_doctype(*pagina);
                    gerar_estilos(*pagina, cores, nullptr, formato);
                    doctype_escondido += doctype;
                } else if (tipo == operacao_restaurar)
                    restaurar_pagina(*pagina);
            }
        } catch (...) {
            erro = std::current_exception();
        }
    }
};

}  // namespace

bool Tform_paginashtml::iniciar_operacaoUpdate() const {
    if (total_selecionados <= 0 || operando_) return false;
    return operacao() == operacao_restaurar || hospede_.alguma_cor();
}

void Tform_paginashtml::iniciar_operacaoExecute() {
    if (operando_) return;
    auto trabalho = std::make_shared<TTrabalhoOperacao>(TTrabalhoOperacao{
        paginas_marcadas(), operacao(), hospede_.cores(), hospede_.formato(), {}});
    {
        operando_ = true;
        const auto fim = qScopeGuard([this] {
            operando_ = false;
            travar_controles(false);
        });
        travar_controles(true);
        // The dialog outlives the worker: this call waits for it.
        QProgressBar* barra = progresso;
        std::unique_ptr<QThread> linha(QThread::create([trabalho, barra] {
            trabalho->executar([barra](int valor) {
                QMetaObject::invokeMethod(
                    barra, [barra, valor] { barra->setValue(valor); }, Qt::QueuedConnection);
            });
        }));
        QEventLoop espera;
        connect(linha.get(), &QThread::finished, &espera, &QEventLoop::quit);
        linha->start();
        espera.exec();
        linha->wait();
    }
    progresso->setValue(0);
    if (trabalho->erro) std::rethrow_exception(trabalho->erro);
    dialogos::mensagem(this, tr("Operação Concluída com Sucesso!"),
                       QStringLiteral("Quilmaro Profissional"), QMessageBox::Warning);
    if (trabalho->doctype_escondido > 0)
        dialogos::mensagem(this,
                           tr("%1 página(s) começam com DOCTYPE: a linha de marca do formato "
                              "clássico o esconde e os navegadores passam ao modo quirks. O "
                              "Formato Moderno não esconde o DOCTYPE.")
                               .arg(trabalho->doctype_escondido),
                           QStringLiteral("Quilmaro Profissional"), QMessageBox::Information);
}

void Tform_paginashtml::travar_controles(bool travar) {
    const QList<QWidget*> controles{pesquisar, lista_arquivos, selecao, subdiretorio,
                                    tipo_operacao};
    for (QWidget* controle : controles) controle->setEnabled(!travar);
    lista_acoes->atualizar_acoes();
}

}  // namespace qlmr
