#pragma once
// A colour button of the editor options: it holds any colour value, system colours included
// (kept as such, so a default keeps following the desktop), with a drop-down of the named
// colours and a "&Cores" entry opening the system colour chooser.
#include <QToolButton>

#include "engine/cores.h"

namespace qlmr {

class TBotaoCorOpcao : public QToolButton {
    Q_OBJECT
  public:
    explicit TBotaoCorOpcao(QWidget* pai = nullptr);

    TCor cor() const { return cor_; }
    void definir_cor(TCor cor);
    // What "&Cores" does.
    void escolher_outra_cor();

  protected:
    void changeEvent(QEvent* evento) override;

  private:
    void mostrar_cor();

    TCor cor_ = clDefault;
};

}  // namespace qlmr
