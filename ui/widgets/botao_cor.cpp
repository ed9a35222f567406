#include "ui/widgets/botao_cor.h"

namespace qlmr {

TBotaoCor::TBotaoCor(QWidget* pai) : QToolButton(pai) {}

void TBotaoCor::definir_cor(TCor cor) {
    if (cor == cor_) return;
    cor_ = cor;
    emit mudou();
}

}  // namespace qlmr
