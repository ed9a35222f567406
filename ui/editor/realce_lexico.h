#pragma once
// Cuts one line of a page into highlighting pieces, HTML outside style blocks and CSS inside,
// carrying what is still open (a comment, a tag, a block) from line to line as a state number.
#include <QString>
#include <optional>

#include "ui/editor/tipos_realce.h"

namespace qlmr {

struct TTrecho {
    int inicio = 0;
    int tamanho = 0;
    TTipoTrecho tipo;

    bool operator==(const TTrecho&) const = default;
};

class TLexico {
  public:
    TLexico(const QString& linha, int estado) : linha_(linha), estado_(estado) {}
    std::optional<TTrecho> proximo();
    int estado() const { return estado_; }

  private:
    TTrecho texto_html();
    TTrecho comentario_html();
    TTrecho tag();
    TTrecho css();
    TTrecho comentario_css();
    TTrecho valor_css();
    TTrecho aspas(QChar fecho, int ate_bit, TTipoTrecho tipo);

    TTrecho pedaco(int tamanho, TTipoTrecho tipo);
    int fim_de(const QString& fecho) const;  // position after `fecho`, or the line's end
    bool em(const QString& texto) const;     // the line continues with `texto`, any case
    int palavra() const;                     // length of a name at the position

    const QString& linha_;
    int estado_;
    int pos_ = 0;
    bool depois_igual_ = false;
};

}  // namespace qlmr
