/*
 * Builds an option colour button whose menu lists fixed colours, the last two being the desktop
 * colours clWindow and clInfoBk, plus an entry for the system dialog. Choosing from either sets
 * the colour and redraws the swatch and tool tip. Unlike TBotaoCor, it raises no signal and
 * repaints even when the colour is unchanged.
 */
#include "ui/widgets/botao_cor_opcao.h"

#include <QEvent>
#include <QMenu>
#include <QPixmap>

#include "platform/nomes_cores.h"
#include "ui/base/cores_sistema.h"
#include "ui/base/dialogos.h"

namespace qlmr {

namespace {

// The named plain colours, then the two desktop colours the defaults use.
constexpr TCor oferecidas[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6,
                               0xF0FBFF, 0xA4A0A0, clWindow, clInfoBk};

QIcon amostra(TCor cor, const QSize& tamanho) {
    QPixmap figura(tamanho);
    const QColor tela = cor_tela(cor);
    // A colour that cor_tela can't resolve to a valid QColor gives a transparent swatch.
    figura.fill(tela.isValid() ? tela : Qt::transparent);
    return QIcon(figura);
}

}  // namespace

TBotaoCorOpcao::TBotaoCorOpcao(QWidget* pai) : QToolButton(pai) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 12));
    setFixedSize(42, 22);
    auto* menu = new QMenu(this);
    for (TCor cor : oferecidas) {
        QAction* item = menu->addAction(amostra(cor, QSize(16, 16)),
                                        QString::fromStdString(nome_da_cor(cor).substr(2)));
        connect(item, &QAction::triggered, this, [this, cor] { definir_cor(cor); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("&Cores")), &QAction::triggered, this,
            &TBotaoCorOpcao::escolher_outra_cor);
    setMenu(menu);
    mostrar_cor();
}

void TBotaoCorOpcao::definir_cor(TCor cor) {
    cor_ = cor;
    mostrar_cor();
}

void TBotaoCorOpcao::escolher_outra_cor() {
    if (auto escolhida = dialogos::escolher_cor(this, cor_tela(cor_)))
        definir_cor(static_cast<TCor>(escolhida->blue()) << 16 |
                    static_cast<TCor>(escolhida->green()) << 8 |
                    static_cast<TCor>(escolhida->red()));
}

void TBotaoCorOpcao::changeEvent(QEvent* evento) {
    QToolButton::changeEvent(evento);
    // On a palette change the swatch is recomputed through cor_tela.
    if (evento->type() == QEvent::PaletteChange) mostrar_cor();
}

void TBotaoCorOpcao::mostrar_cor() {
    setIcon(amostra(cor_, iconSize()));
    setToolTip(QString::fromStdString(cor_para_texto(cor_)));
}

}  // namespace qlmr
