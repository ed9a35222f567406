#pragma once
// Writes of the colour block into a page. A small page is written at once, as the user acts; a
// large one (hundreds of megabytes take a second or more to write) goes to a worker thread, so
// the window keeps answering. Writes run one at a time, in the order asked; one still waiting
// for the same page is replaced by a newer one that decides the page's block by itself (new
// colours, or none), as only the last of those matters.
#include <QObject>
#include <QThread>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace qlmr {

class TGravacaoFundo : public QObject {
    Q_OBJECT
  public:
    // The write itself: runs on the worker for a large page; throws as the engine does.
    using TOperacao = std::function<bool()>;
    // Runs on the window's thread once the write is done, with what the write returned.
    using TConclusao = std::function<void(bool resultado)>;

    // Pages larger than this, in bytes, are written on the worker.
    static constexpr long long limite = 2 * 1024 * 1024;

    explicit TGravacaoFundo(QObject* pai = nullptr);
    // Waits for the write under way and does the ones still waiting, without their conclusions.
    ~TGravacaoFundo() override;

    // Writes `pagina` with `operacao`, then calls `conclusao`. While another write is under
    // way, or when the page is large, this only queues the write; its error then reaches the
    // window's error handling when it is done. A write that depends on what the page holds
    // (`decide_tudo` false) never replaces one waiting before it.
    void executar(const std::string& pagina, TOperacao operacao, TConclusao conclusao,
                  bool decide_tudo = true);

    // A write is under way or waiting.
    bool ocupada() const { return trabalho_ != nullptr || !fila_.empty(); }

    // Waits for every write, conclusions included; errors go to the window's error handling.
    // Called before the window closes, so no colour asked for is lost.
    void concluir();

  signals:
    // Becomes true when a write goes to the worker, false when the last one is done.
    void ocupacao_mudou(bool ocupada);

  private:
    struct TPedido {
        std::string pagina;
        TOperacao operacao;
        TConclusao conclusao;
        bool decide_tudo = true;
    };
    struct TResultado {
        bool gravou = false;
        std::exception_ptr erro;
    };

    void iniciar_proximo();
    void trabalho_terminou();
    // The finished write's conclusion, or its error rethrown.
    void receber(const TPedido& pedido, const TResultado& resultado);
    void esperar_trabalho();

    std::deque<TPedido> fila_;
    std::unique_ptr<QThread> trabalho_;
    TPedido em_andamento_;
    std::shared_ptr<TResultado> resultado_;
};

}  // namespace qlmr
