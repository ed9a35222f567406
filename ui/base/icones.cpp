/*
 * Draws each named picture with QPainter calls on a 32 by 32 grid and turns it into a QIcon. icone
 * looks the name up in a table of drawing functions that is built on first use. pintar then
 * renders the chosen function into a transparent square pixmap scaled from the grid, once for each
 * size the icon holds. The pictures share the helpers folha (a page with a folded corner), barra
 * (a small scrollbar) and seta (an arrow), and the common outline colour.
 */
#include "ui/base/icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace qlmr {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled.
using TDesenho = std::function<void(QPainter&)>;

const QColor contorno(40, 40, 40);

// The page's top-right corner is cut from (20,3) to (26,9), and the two fold lines draw that
// corner as a flap.
void folha(QPainter& p, const QColor& fundo) {
    QPainterPath f;
    f.moveTo(7, 3);
    f.lineTo(20, 3);
    f.lineTo(26, 9);
    f.lineTo(26, 29);
    f.lineTo(7, 29);
    f.closeSubpath();
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(fundo);
    p.drawPath(f);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// A small scrollbar: the program's own subject.
void barra(QPainter& p, const QRectF& r, const QColor& face, const QColor& trilha) {
    p.setPen(QPen(contorno, 1));
    p.setBrush(trilha);
    p.drawRect(r);
    p.setBrush(face);
    // The end caps are squares whose side is the bar's width. The thumb starts three units below
    // the top cap and is a third of the bar's height. For the rectangle (19,10,6,18), the caps sit
    // at y 10 and 22 and the thumb at y 19, 6 units tall.
    const qreal lado = r.width();
    p.drawRect(QRectF(r.left(), r.top(), lado, lado));
    p.drawRect(QRectF(r.left(), r.bottom() - lado, lado, lado));
    p.drawRect(QRectF(r.left(), r.top() + lado + 3, lado, r.height() / 3));
}

void seta(QPainter& p, QPointF de, QPointF para, const QColor& cor) {
    p.setPen(QPen(cor, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(de, para);
    // u is the unit vector along the line, and v is u turned by a right angle. The tip goes 3
    // units past the end, and the base sits 5 back, 5 to each side. From (3,18) to (14,18):
    // u=(1,0), v=(0,1), the tip is at (17,18) and the base corners at (9,23) and (9,13).
    const QPointF d = para - de;
    const qreal n = std::hypot(d.x(), d.y());
    const QPointF u = d / n, v(-u.y(), u.x());
    QPolygonF ponta{para + u * 3, para - u * 5 + v * 5, para - u * 5 - v * 5};
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPolygon(ponta);
}

void novo(QPainter& p) {
    folha(p, Qt::white);
    p.setPen(QPen(QColor(0, 140, 0), 3));
    p.drawLine(QPointF(16.5, 13), QPointF(16.5, 25));
    p.drawLine(QPointF(10.5, 19), QPointF(22.5, 19));
}

void abrir(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF{{3, 8}, {12, 8}, {14, 11}, {27, 11}, {27, 27}, {3, 27}});
    p.setBrush(QColor(250, 220, 120));
    p.drawPolygon(QPolygonF{{3, 27}, {8, 15}, {31, 15}, {27, 27}});
}

void salvar(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(50, 90, 170));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void multiplas(QPainter& p) {
    // The translations add up: the back sheet is offset by (-3,-2), the front one by (1,1) and the
    // bar by (3,2), so the bar's left edge lands at x 22.
    p.translate(-3, -2);
    folha(p, QColor(235, 235, 235));
    p.translate(4, 3);
    folha(p, QColor(245, 245, 245));
    p.translate(2, 1);
    barra(p, QRectF(19, 10, 5, 18), QColor(255, 140, 0), QColor(255, 220, 170));
}

void inserir(QPainter& p) {
    folha(p, Qt::white);
    barra(p, QRectF(19, 10, 6, 18), QColor(0, 120, 215), QColor(190, 220, 255));
    seta(p, QPointF(3, 18), QPointF(14, 18), QColor(0, 140, 0));
}

void restaurar(QPainter& p) {
    folha(p, Qt::white);
    barra(p, QRectF(19, 10, 6, 18), QColor(170, 170, 170), QColor(230, 230, 230));
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at the top and sweeps 270 degrees
    // counterclockwise, leaving one quarter of the circle open.
    p.drawArc(QRectF(6, 11, 12, 12), 90 * 16, 270 * 16);
    seta(p, QPointF(10, 11), QPointF(13, 11), QColor(200, 0, 0));
}

void limpar(QPainter& p) {
    p.setPen(QPen(QColor(120, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 4), QPointF(15, 17));
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(240, 200, 60));
    p.drawPolygon(QPolygonF{{11, 15}, {20, 20}, {16, 29}, {3, 25}});
}

void navegador(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(90, 160, 230));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(6, 9), QPointF(26, 9));
    p.drawLine(QPointF(6, 23), QPointF(26, 23));
}

void ajuda(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(0, 110, 200));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont fonte;
    fonte.setPixelSize(22);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void sair(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(160, 110, 60));
    p.drawRect(QRectF(6, 3, 14, 26));
    seta(p, QPointF(14, 16), QPointF(27, 16), QColor(200, 0, 0));
}

void programa(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 26, 26));
    barra(p, QRectF(21, 3, 8, 26), QColor(0, 120, 215), QColor(190, 220, 255));
}

void erro(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

const std::map<QString, TDesenho>& desenhos() {
    // A function-local static, built once on the first call and shared by every later lookup.
    static const std::map<QString, TDesenho> todos{
        {"novo", novo},           {"abrir", abrir},         {"salvar", salvar},
        {"multiplas", multiplas}, {"inserir", inserir},     {"restaurar", restaurar},
        {"limpar", limpar},       {"navegador", navegador}, {"ajuda", ajuda},
        {"sair", sair},           {"programa", programa},   {"erro", erro},
    };
    return todos;
}

QPixmap pintar(const TDesenho& desenho, int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 32-unit grid onto the pixmap. At 16 pixels the factor is 0.5, so the grid
    // point (26,29) lands on (13,14.5).
    p.scale(lado / 32.0, lado / 32.0);
    desenho(p);
    return imagem;
}

}  // namespace

QIcon icone(const QString& nome) {
    auto desenho = desenhos().find(nome);
    if (desenho == desenhos().end()) return {};
    QIcon resultado;
    // One pixmap per size, so Qt can pick the closest one to the size asked for.
    for (int lado : {16, 24, 30, 32, 48}) resultado.addPixmap(pintar(desenho->second, lado));
    return resultado;
}

}  // namespace qlmr
