#pragma once
// Whether the current page carries a block, for the Restaurar rule that is asked each time the
// window falls idle. Most pages are answered by their first bytes at once; a large page that
// only a whole read can answer is read on a worker thread, and meanwhile the last answer for
// that page stands (none before the first), so the window never waits for the disk.
#include <QObject>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

#include "platform/arquivos.h"

namespace qlmr {

class TConsultaFormato : public QObject {
    Q_OBJECT
  public:
    explicit TConsultaFormato(QObject* pai = nullptr);
    // Waits for a read under way.
    ~TConsultaFormato() override;

    bool gerada(const std::string& pagina);

    // A read is under way on the worker.
    bool lendo() const { return leitura_ != nullptr; }

  private:
    struct TResposta {
        std::string pagina;
        std::optional<TEstadoArquivo> estado;
        bool gerada = false;
    };

    void ler_no_fundo(const std::string& pagina, const std::optional<TEstadoArquivo>& estado);
    void leitura_terminou();

    TResposta ultima_;
    std::unique_ptr<QThread> leitura_;
    std::shared_ptr<TResposta> lida_;
};

}  // namespace qlmr
