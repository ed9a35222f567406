/*
 * Builds the notice bar once, hidden, with its colours chosen by type. mostrar sets the line and
 * shows the bar. The close button hides it again and raises fechada, while the action button only
 * raises acao.
 */
#include "ui/widgets/barra_aviso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace qlmr {

namespace {

// Pale tints with a darker edge, as notices in desktop programs have: they stand apart from
// the page below without shouting.
struct TCoresAviso {
    const char* fundo;
    const char* borda;
};
constexpr TCoresAviso cores_informacao{"#E3EEFA", "#7FA7D8"};
constexpr TCoresAviso cores_alerta{"#FFF4CE", "#D9B54A"};

}  // namespace

TBarraAviso::TBarraAviso(TTipo tipo, const QString& texto_acao, QWidget* pai) : QFrame(pai) {
    const bool alerta = tipo == TTipo::alerta;
    const TCoresAviso& cores = alerta ? cores_alerta : cores_informacao;
    setObjectName(QStringLiteral("barra_aviso"));
    // The qlmr--TBarraAviso selector is the style-sheet form of the namespaced class, so the tint
    // and edge apply to the bar itself. Labels get dark text so they stay readable on the pale
    // tint whatever the palette.
    setStyleSheet(QStringLiteral("qlmr--TBarraAviso { background: %1; border: 1px solid %2; }"
                                 "QLabel { color: #202020; }")
                      .arg(QLatin1String(cores.fundo), QLatin1String(cores.borda)));
    // A fixed vertical policy keeps the bar at its own height when the layout grows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* icone = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icone->setPixmap(
        style()
            ->standardIcon(alerta ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation)
            .pixmap(lado, lado));

    rotulo = new QLabel(this);
    rotulo->setObjectName(QStringLiteral("texto_aviso"));
    // Plain text, so a notice is shown literally and never read as markup.
    rotulo->setTextFormat(Qt::PlainText);
    // One line, cut at the bar's edge: a long notice must not widen the window.
    rotulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    botao_acao = new QToolButton(this);
    botao_acao->setObjectName(QStringLiteral("acao_aviso"));
    botao_acao->setText(texto_acao);
    botao_acao->setToolButtonStyle(Qt::ToolButtonTextOnly);

    botao_fechar = new QToolButton(this);
    botao_fechar->setObjectName(QStringLiteral("fechar_aviso"));
    botao_fechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    botao_fechar->setToolTip(tr("Fechar"));
    botao_fechar->setAutoRaise(true);

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(6, 2, 2, 2);
    linha->setSpacing(6);
    linha->addWidget(icone);
    linha->addWidget(rotulo, 1);
    linha->addWidget(botao_acao);
    linha->addWidget(botao_fechar);

    connect(botao_acao, &QToolButton::clicked, this, &TBarraAviso::acao);
    // The bar is hidden before fechada is raised, so a handler sees it already closed.
    connect(botao_fechar, &QToolButton::clicked, this, [this] {
        hide();
        emit fechada();
    });
    hide();
}

void TBarraAviso::mostrar(const QString& linha) {
    rotulo->setText(linha);
    rotulo->setToolTip(linha);
    show();
}

// The line last given to mostrar; empty before the first one.
QString TBarraAviso::texto() const { return rotulo->text(); }

}  // namespace qlmr
