/*
 * Builds the About dialog and a label type that turns mouse entry, exit and a left click into
 * signals. The dialog's constructor lays out an icon, a bold title, a translated credit text and a
 * link label in a grid. It then connects the link's three signals to its own handlers: entering
 * paints the link red, leaving paints it blue again, and a click hands the label's own text to
 * abrir_documento. The OK button accepts the dialog.
 */
#include "ui/formularios/frm_sobre.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QStyle>

#include "platform/ajustes_programa.h"
#include "ui/base/abrir_externo.h"

namespace qlmr {

void TRotuloLink::enterEvent(QEnterEvent* evento) {
    QLabel::enterEvent(evento);
    emit entrou();
}

void TRotuloLink::leaveEvent(QEvent* evento) {
    QLabel::leaveEvent(evento);
    emit saiu();
}

// The base handler runs first. A click counts only when the left button is released inside the
// label, so pressing on the link and dragging off before release emits nothing.
void TRotuloLink::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit clicado();
}

namespace {

QString texto_comentario() {
    // The text is looked up under the dialog class's translation context, so a translation can
    // replace it. Then %1 gets the version macro and %2 gets the author credit from the settings.
    return QCoreApplication::translate(
               "qlmr::Tform_sobre",
               "Quilmaro Profissional\nVersão %1\nData: 28/03/2005\nCriado por: %2\n\nCrie com "
               "praticidade barras de rolagens coloridas para suas páginas da Web")
        .arg(QStringLiteral(QLMR_VERSAO), QString::fromUtf8(ajustes::credito_autor));
}

}  // namespace

Tform_sobre::Tform_sobre(QWidget* pai) : QDialog(pai) {
    setObjectName("form_sobre");
    setWindowTitle(tr("Sobre"));
    setFixedSize(305, 241);

    logo = new QLabel(this);
    logo->setObjectName("logo");
    logo->setFixedSize(32, 32);
    logo->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32));

    titulo = new QLabel(QStringLiteral("Quilmaro Profissional"), this);
    titulo->setObjectName("titulo");
    QFont negrito = titulo->font();
    negrito.setPointSize(10);
    negrito.setBold(true);
    titulo->setFont(negrito);

    comment = new QLabel(texto_comentario(), this);
    comment->setObjectName("comment");
    comment->setAlignment(Qt::AlignCenter);
    comment->setWordWrap(true);

    urlsite = new TRotuloLink(
        QStringLiteral("http://") + QString::fromUtf8(ajustes::site_fabricante), this);
    urlsite->setObjectName("urlsite");
    urlsite->setAlignment(Qt::AlignCenter);
    urlsite->setCursor(Qt::PointingHandCursor);
    QFont sublinhado = urlsite->font();
    sublinhado.setPointSize(8);
    sublinhado.setUnderline(true);
    urlsite->setFont(sublinhado);
    // This sets the resting colour before any hover; the enter and leave handlers later switch it
    // between red and blue.
    pintar_link(Qt::blue);
    connect(urlsite, &TRotuloLink::clicado, this, &Tform_sobre::urlsiteClick);
    connect(urlsite, &TRotuloLink::entrou, this, &Tform_sobre::urlsiteMouseEnter);
    connect(urlsite, &TRotuloLink::saiu, this, &Tform_sobre::urlsiteMouseLeave);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    // As the default button, OK also answers the Enter key.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(logo, 0, 0);
    layout->addWidget(titulo, 0, 1);
    layout->addWidget(comment, 1, 0, 1, 2);
    layout->addWidget(urlsite, 2, 0, 1, 2);
    // Row 0 holds the icon and the title side by side; rows 1 to 3 span both columns.
    layout->addWidget(BitBtn1, 3, 0, 1, 2, Qt::AlignHCenter);
}

void Tform_sobre::urlsiteClick() { abrir_documento(urlsite->text()); }
void Tform_sobre::urlsiteMouseEnter() { pintar_link(Qt::red); }
void Tform_sobre::urlsiteMouseLeave() { pintar_link(Qt::blue); }

// Only the WindowText role of a copy of the label's palette changes, the role a QLabel draws its
// text with, so the label's other colours keep their values.
void Tform_sobre::pintar_link(const QColor& cor) {
    QPalette paleta = urlsite->palette();
    paleta.setColor(QPalette::WindowText, cor);
    urlsite->setPalette(paleta);
}

}  // namespace qlmr
