#include "ui/janela/consulta_formato.h"

#include "engine/formato_pagina.h"

namespace qlmr {

TConsultaFormato::TConsultaFormato(QObject* pai) : QObject(pai) {}

TConsultaFormato::~TConsultaFormato() {
    if (leitura_) leitura_->wait();
}

bool TConsultaFormato::gerada(const std::string& pagina) {
    const auto estado = estado_arquivo(pagina);
    if (pagina == ultima_.pagina && estado == ultima_.estado) return ultima_.gerada;
    if (const auto pela_cabeca = formato_pela_cabeca(pagina)) {
        ultima_ = {pagina, estado, pela_cabeca->has_value()};
        return ultima_.gerada;
    }
    if (!leitura_) ler_no_fundo(pagina, estado);
    return pagina == ultima_.pagina && ultima_.gerada;
}

// The answer is kept with the file's state as it was before the read: a change made meanwhile
// is seen at the next question and read again.
void TConsultaFormato::ler_no_fundo(const std::string& pagina,
                                    const std::optional<TEstadoArquivo>& estado) {
    lida_ = std::make_shared<TResposta>(TResposta{pagina, estado, false});
    leitura_.reset(QThread::create(
        [lida = lida_] { lida->gerada = formato_pagina(lida->pagina).has_value(); }));
    connect(leitura_.get(), &QThread::finished, this, &TConsultaFormato::leitura_terminou);
    leitura_->start();
}

void TConsultaFormato::leitura_terminou() {
    leitura_->wait();
    leitura_.reset();
    ultima_ = *lida_;
}

}  // namespace qlmr
