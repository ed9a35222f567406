/*
 * Builds the colour button. Its drop-down menu holds one widget: the palette as a grid of swatch
 * buttons, plus a button for the system dialog. Both paths end in definir_cor, which updates the
 * icon and raises mudou only on a real change. cor_qt and cor_de_qt translate between 0x00BBGGRR
 * and QColor.
 */
#include "ui/widgets/botao_cor.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ui/base/dialogos.h"

namespace qlmr {

namespace {

constexpr int colunas_palheta = 8;
constexpr QSize tamanho_amostra{16, 16};
constexpr QSize tamanho_icone{25, 12};

QIcon icone_cor(TCor cor, QSize tamanho) {
    QPixmap imagem(tamanho);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    // clNone leaves the pixmap transparent, so only the grey frame shows.
    if (cor != clNone) pintor.fillRect(imagem.rect(), cor_qt(cor));
    pintor.setPen(QColor(Qt::darkGray));
    // Shrunk by one pixel so the frame's right and bottom edges fall inside the pixmap.
    pintor.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
    return QIcon(imagem);
}

}  // namespace

// Red sits in the low byte: 0x0066FF gives red 0xFF, green 0x66, blue 0x00.
QColor cor_qt(TCor cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

TCor cor_de_qt(const QColor& cor) {
    // Converted with toRgb first, so a colour given in another spec still yields its red, green
    // and blue; alpha is dropped.
    const QColor rgb = cor.toRgb();
    return static_cast<TCor>(rgb.red()) | static_cast<TCor>(rgb.green()) << 8 |
           static_cast<TCor>(rgb.blue()) << 16;
}

const std::vector<TCor>& TBotaoCor::palheta() {
    // Eight columns, dark to light, the usual plain colours of a web author's palette.
    static const std::vector<TCor> cores{
        0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,
        0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,
        0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,
        0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,
        0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF};
    return cores;
}

TBotaoCor::TBotaoCor(QWidget* pai) : QToolButton(pai) {
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(tamanho_icone);
    menu_ = new QMenu(this);
    auto* grade = new QWidgetAction(menu_);
    grade->setDefaultWidget(criar_grade());
    menu_->addAction(grade);
    setMenu(menu_);
    // Draws the initial clNone icon, since definir_cor only repaints on a change.
    mostrar_cor();
}

QWidget* TBotaoCor::criar_grade() {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    auto* grade = new QGridLayout;
    grade->setSpacing(2);
    const auto& cores = palheta();
    for (std::size_t i = 0; i < cores.size(); ++i) {
        auto* amostra = new QToolButton(painel);
        amostra->setObjectName(QStringLiteral("palheta_%1").arg(i));
        amostra->setAutoRaise(true);
        amostra->setIconSize(tamanho_amostra);
        amostra->setIcon(icone_cor(cores[i], tamanho_amostra));
        amostra->setToolTip("#" + QString::fromStdString(cor_para_html(cores[i])));
        connect(amostra, &QToolButton::clicked, this, [this, i] { escolher_da_palheta(i); });
        // Row-major, eight per row: entry 13 goes to row 1, column 5.
        grade->addWidget(amostra, static_cast<int>(i) / colunas_palheta,
                         static_cast<int>(i) % colunas_palheta);
    }
    coluna->addLayout(grade);
    auto* outras = new QPushButton(tr("&Cores..."), painel);
    outras->setObjectName(QStringLiteral("cores"));
    connect(outras, &QPushButton::clicked, this, &TBotaoCor::escolher_outra_cor);
    coluna->addWidget(outras);
    return painel;
}

void TBotaoCor::definir_cor(TCor cor) {
    // Setting the same colour returns early, so no mudou is raised.
    if (cor == cor_) return;
    cor_ = cor;
    mostrar_cor();
    emit mudou();
}

void TBotaoCor::escolher_da_palheta(std::size_t indice) {
    menu_->close();
    definir_cor(palheta().at(indice));
}

void TBotaoCor::escolher_outra_cor() {
    menu_->close();
    // clNone has no colour to start from, so the dialog opens on white; a cancelled dialog leaves
    // the colour as it was.
    const QColor inicial = cor_ == clNone ? QColor(Qt::white) : cor_qt(cor_);
    if (auto escolhida = dialogos::escolher_cor(this, inicial)) definir_cor(cor_de_qt(*escolhida));
}

void TBotaoCor::mostrar_cor() { setIcon(icone_cor(cor_, tamanho_icone)); }

}  // namespace qlmr
