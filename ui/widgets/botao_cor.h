#pragma once
// A colour button: holds clNone or a plain colour 0x00BBGGRR; a drop-down palette of plain
// colours and a "&Cores..." entry opening the system colour dialog. `mudou` is raised inside the
// call that really changed the colour, and only then.
#include <QColor>
#include <QToolButton>
#include <cstddef>
#include <vector>

#include "engine/cores.h"

class QMenu;

namespace qlmr {

// Plain colour 0x00BBGGRR and the toolkit's colour, both ways.
QColor cor_qt(TCor cor);
TCor cor_de_qt(const QColor& cor);

class TBotaoCor : public QToolButton {
    Q_OBJECT
  public:
    explicit TBotaoCor(QWidget* pai = nullptr);

    TCor cor() const { return cor_; }
    void definir_cor(TCor cor);

    // The plain colours the drop-down offers, in the order shown.
    static const std::vector<TCor>& palheta();
    // What a click on palette entry `indice` does; tests pick colours through here.
    void escolher_da_palheta(std::size_t indice);
    // What "&Cores..." does: the system colour dialog, starting at the current colour.
    void escolher_outra_cor();
    QMenu* menu_palheta() const { return menu_; }

  signals:
    void mudou();

  private:
    QWidget* criar_grade();
    void mostrar_cor();

    TCor cor_ = clNone;
    QMenu* menu_ = nullptr;
};

}  // namespace qlmr
