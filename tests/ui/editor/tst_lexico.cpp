// The highlighter's lexer alone: each line of a small page cut into pieces of the expected kinds,
// state carried from line to line as the editor does.
#include <QTest>
#include <vector>

#include "ui/editor/realce_lexico.h"

using namespace qlmr;

namespace {

using H = TAtributoHtml;
using C = TAtributoCss;

// The defaulted == compares both the text and the kind, so the vector comparison checks each piece
// fully.
struct TPeca {
    QString texto;
    TTipoTrecho tipo;
    bool operator==(const TPeca&) const = default;
};

// Lines of one page; each expected piece is its text and kind.
struct TLinha {
    QString texto;
    std::vector<TPeca> pecas;
};

// Builds a lexer over the line, starting from the state left by the previous line. It collects
// each piece by start and length until proximo() returns nothing, then writes the end state back
// into estado for the next call.
std::vector<TPeca> cortar(const QString& linha, int& estado) {
    TLexico lexico(linha, estado);
    std::vector<TPeca> pecas;
    while (auto trecho = lexico.proximo())
        pecas.push_back({linha.mid(trecho->inicio, trecho->tamanho), trecho->tipo});
    estado = lexico.estado();
    return pecas;
}

// The kind is a variant; failure messages show which alternative it holds and the enum's integer
// value.
QString nome(const TTipoTrecho& tipo) {
    return std::holds_alternative<H>(tipo)
               ? QStringLiteral("html %1").arg(static_cast<int>(std::get<H>(tipo)))
               : QStringLiteral("css %1").arg(static_cast<int>(std::get<C>(tipo)));
}

QString mostrar(const std::vector<TPeca>& pecas) {
    QStringList partes;
    for (const TPeca& p : pecas) partes << QStringLiteral("[%1|%2]").arg(p.texto, nome(p.tipo));
    return partes.join(u' ');
}

// The order matters because state carries over from line to line. "<!-- um" leaves a comment open
// that "dois -->" closes, "\"x" leaves an attribute value open, and the STYLE line switches the
// following lines to CSS.
const std::vector<TLinha> pagina = {
    {"<!DOCTYPE html>",
     {{"<!", H::simbolo},
      {"DOCTYPE", H::palavra_reservada},
      {" ", H::espaco},
      {"html", H::identificador},
      {">", H::simbolo}}},
    {"<p class=\"a\" data-x='b'>Olá &amp; mundo</p>",
     {{"<", H::simbolo},
      {"p", H::palavra_reservada},
      {" ", H::espaco},
      {"class", H::identificador},
      {"=", H::simbolo},
      {"\"a\"", H::valor},
      {" ", H::espaco},
      {"data-x", H::identificador},
      {"=", H::simbolo},
      {"'b'", H::valor},
      {">", H::simbolo},
      {"Olá", H::texto},
      {" ", H::espaco},
      {"&amp;", H::e_comercial},
      {" ", H::espaco},
      {"mundo", H::texto},
      {"</", H::simbolo},
      {"p", H::palavra_reservada},
      {">", H::simbolo}}},
    {"<blink2 x=1>&naoentidade",
     {{"<", H::simbolo},
      {"blink2", H::palavra_desconhecida},
      {" ", H::espaco},
      {"x", H::identificador},
      {"=", H::simbolo},
      {"1", H::valor},
      {">", H::simbolo},
      {"&naoentidade", H::texto}}},
    // A comment and an attribute value that run over a line break.
    {"<!-- um", {{"<!-- um", H::comentario}}},
    {"dois --> <b title=\"x",
     {{"dois -->", H::comentario},
      {" ", H::espaco},
      {"<", H::simbolo},
      {"b", H::palavra_reservada},
      {" ", H::espaco},
      {"title", H::identificador},
      {"=", H::simbolo},
      {"\"x", H::valor}}},
    {"y\">", {{"y\"", H::valor}, {">", H::simbolo}}},
    // style="..." is an attribute value like any other.
    {"<div style=\"color:red\">",
     {{"<", H::simbolo},
      {"div", H::palavra_reservada},
      {" ", H::espaco},
      {"style", H::identificador},
      {"=", H::simbolo},
      {"\"color:red\"", H::valor},
      {">", H::simbolo}}},
    // CSS between the style markers, in any letter case.
    {"<STYLE type=\"text/css\">",
     {{"<", H::simbolo},
      {"STYLE", H::palavra_reservada},
      {" ", H::espaco},
      {"type", H::identificador},
      {"=", H::simbolo},
      {"\"text/css\"", H::valor},
      {">", H::simbolo}}},
    {"BODY { /* nota */",
     {{"BODY", C::texto},
      {" ", C::espaco},
      {"{", C::simbolo},
      {" ", C::espaco},
      {"/* nota */", C::comentario}}},
    {"color: #FF0000 !important; margin: -1.5em; font: 'Arial';",
     {{"color", C::propriedade},
      {":", C::simbolo},
      {" ", C::espaco},
      {"#FF0000", C::valor_cor},
      {" ", C::espaco},
      {"!important", C::palavra_reservada},
      {";", C::simbolo},
      {" ", C::espaco},
      {"margin", C::propriedade},
      {":", C::simbolo},
      {" ", C::espaco},
      {"-1.5em", C::numero},
      {";", C::simbolo},
      {" ", C::espaco},
      {"font", C::propriedade},
      {":", C::simbolo},
      {" ", C::espaco},
      {"'Arial'", C::texto_aspas},
      {";", C::simbolo}}},
    {"scrollbar-face-color:bold; /* aberto",
     {{"scrollbar-face-color", C::propriedade_indefinida},
      {":", C::simbolo},
      {"bold", C::valor},
      {";", C::simbolo},
      {" ", C::espaco},
      {"/* aberto", C::comentario}}},
    {"fechado */ }", {{"fechado */", C::comentario}, {" ", C::espaco}, {"}", C::simbolo}}},
    {"@media print{}</STYLE><i>",
     {{"@media", C::palavra_reservada},
      {" ", C::espaco},
      {"print", C::texto},
      {"{", C::simbolo},
      {"}", C::simbolo},
      {"</", H::simbolo},
      {"STYLE", H::palavra_reservada},
      {">", H::simbolo},
      {"<", H::simbolo},
      {"i", H::palavra_reservada},
      {">", H::simbolo}}},
};

}  // namespace

class TTesteLexico : public QObject {
    Q_OBJECT
  private slots:
    void cada_linha_da_pagina_em_pecas_dos_tipos_esperados() {
        // A single state starts at 0 and is threaded through every line in order, just as the
        // editor does.
        int estado = 0;
        for (const TLinha& linha : pagina) {
            const std::vector<TPeca> pecas = cortar(linha.texto, estado);
            // On a mismatch, both piece lists are printed.
            QVERIFY2(pecas == linha.pecas,
                     qPrintable(linha.texto + "\n  got:      " + mostrar(pecas) +
                                "\n  expected: " + mostrar(linha.pecas)));
        }
    }

    // The joined pieces must equal the line, so the pieces have no gaps, no overlaps and no
    // reordering.
    void pecas_cobrem_a_linha_sem_buracos() {
        int estado = 0;
        for (const TLinha& linha : pagina) {
            QString junto;
            for (const TPeca& p : cortar(linha.texto, estado)) junto += p.texto;
            QCOMPARE(junto, linha.texto);
        }
    }
};

// QTEST_APPLESS_MAIN is used because the lexer works on strings alone and needs no QApplication.
QTEST_APPLESS_MAIN(TTesteLexico)
#include "tst_lexico.moc"
