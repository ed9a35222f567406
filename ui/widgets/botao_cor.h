#pragma once
// A colour button: holds clNone or a plain colour 0x00BBGGRR; a drop-down palette of plain
// colours and a "&Cores..." entry opening the system colour dialog. `mudou` is raised inside the
// call that really changed the colour, and only then.
#include <QToolButton>

#include "engine/cores.h"

namespace qlmr {

class TBotaoCor : public QToolButton {
    Q_OBJECT
public:
    explicit TBotaoCor(QWidget* pai = nullptr);

    TCor cor() const { return cor_; }
    void definir_cor(TCor cor);

signals:
    void mudou();

private:
    TCor cor_ = clNone;
};

}  // namespace qlmr
