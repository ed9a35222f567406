/*
 * Runs page writes either at once or one by one on a worker thread, from a queue kept on the
 * window's thread. executar writes at once only when idle and the page is small; otherwise it
 * queues the write and starts the worker if none runs. Each finished thread reaches
 * trabalho_terminou, which gives the conclusion or rethrows the error, then starts the next write.
 * concluir and the destructor drain the rest on the calling thread.
 */
#include "ui/janela/gravacao_fundo.h"

#include <QScopeGuard>
#include <utility>

#include "platform/arquivos.h"
#include "ui/base/aplicacao.h"

namespace qlmr {

TGravacaoFundo::TGravacaoFundo(QObject* pai) : QObject(pai) {}

TGravacaoFundo::~TGravacaoFundo() {
    // Queued writes then run here, one after another, with their errors swallowed.
    esperar_trabalho();
    for (TPedido& pedido : fila_) {
        try {
            pedido.operacao();
        } catch (...) {  // nobody is left to be told
        }
    }
}

void TGravacaoFundo::executar(const std::string& pagina, TOperacao operacao, TConclusao conclusao,
                              bool decide_tudo) {
    // At once only when nothing is running or queued, so a small write never overtakes one asked
    // earlier. Exactly 2 097 152 bytes still counts as small.
    if (!ocupada() && tamanho_arquivo(pagina) <= limite) {
        conclusao(operacao());
        return;
    }
    TPedido pedido{pagina, std::move(operacao), std::move(conclusao), decide_tudo};
    // Only the last waiting entry is compared, and only for a request that decides everything; the
    // write on the worker is never replaced.
    if (decide_tudo && !fila_.empty() && fila_.back().pagina == pagina)
        fila_.back() = std::move(pedido);
    else
        fila_.push_back(std::move(pedido));
    if (!trabalho_) {
        emit ocupacao_mudou(true);
        iniciar_proximo();
    }
}

void TGravacaoFundo::iniciar_proximo() {
    em_andamento_ = std::move(fila_.front());
    fila_.pop_front();
    resultado_ = std::make_shared<TResultado>();
    // The lambda holds its own copies of the operation and the shared result, so the thread does
    // not depend on members that the next iniciar_proximo reassigns.
    trabalho_.reset(QThread::create([operacao = em_andamento_.operacao, resultado = resultado_] {
        try {
            resultado->gravou = operacao();
        } catch (...) {
            resultado->erro = std::current_exception();
        }
    }));
    connect(trabalho_.get(), &QThread::finished, this, &TGravacaoFundo::trabalho_terminou);
    trabalho_->start();
}

void TGravacaoFundo::trabalho_terminou() {
    esperar_trabalho();
    const TPedido pedido = std::move(em_andamento_);
    const auto resultado = std::move(resultado_);
    // The next write starts whatever this one's conclusion does, a thrown error included.
    const auto seguir = qScopeGuard([this] {
        if (!fila_.empty())
            iniciar_proximo();
        else
            emit ocupacao_mudou(false);
    });
    receber(pedido, *resultado);
}

void TGravacaoFundo::receber(const TPedido& pedido, const TResultado& resultado) {
    if (resultado.erro) std::rethrow_exception(resultado.erro);
    pedido.conclusao(resultado.gravou);
}

void TGravacaoFundo::esperar_trabalho() {
    if (!trabalho_) return;
    disconnect(trabalho_.get(), nullptr, this, nullptr);
    trabalho_->wait();
    trabalho_.reset();
}

void TGravacaoFundo::concluir() {
    if (!ocupada()) return;
    const auto avisar = qScopeGuard([this] { emit ocupacao_mudou(false); });
    if (trabalho_) {
        esperar_trabalho();
        try {
            receber(em_andamento_, *resultado_);
        } catch (...) {
            tratar_excecao_atual();
        }
    }
    while (!fila_.empty()) {
        const TPedido pedido = std::move(fila_.front());
        fila_.pop_front();
        try {
            pedido.conclusao(pedido.operacao());
        } catch (...) {
            tratar_excecao_atual();
        }
    }
}

}  // namespace qlmr
