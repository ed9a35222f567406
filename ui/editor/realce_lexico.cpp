/*
 * Cuts one line into highlighting pieces with a small state machine whose whole state is one int.
 * The low two bits pick the mode (text, HTML comment, tag, CSS), and higher bits record an open
 * quote, a pending style block, open braces, a value after a colon, an open CSS comment and an
 * expected tag name. proximo dispatches on that int, and each handler emits one piece through
 * pedaco, which moves pos_, and updates the bits. The highlighter passes estado() to the next
 * line's lexer, but depois_igual_ lives only within one line.
 */
#include "ui/editor/realce_lexico.h"

#include "ui/editor/palavras_realce.h"

namespace qlmr {

namespace {

// The low two bits hold the mode (mascara_modo). Each higher bit is a flag that may stay set when
// the line ends, so a line's final value is the next line's start state.
enum : int {
    modo_texto = 0,
    modo_comentario = 1,
    modo_tag = 2,
    modo_css = 3,
    mascara_modo = 3,
    aspas_duplas = 4,
    aspas_simples = 8,
    tag_abre_css = 16,
    css_chaves = 32,
    css_valor = 64,
    css_comentario = 128,
    nome_tag = 256,
};

// Matched whole, ignoring case: only this exact opener starts CSS, so a bare <style> or other
// attribute spacing or order stays HTML.
const QString marcador_abre = QStringLiteral("<style type=\"text/css\">");
const QString marcador_fecha = QStringLiteral("</style>");

bool letra_nome(QChar ch) { return ch.isLetterOrNumber() || ch == u'-' || ch == u'_'; }

}  // namespace

// Every handler returns through here, so pos_ moves only by the pieces returned. Each path gives a
// length of at least one, so proximo always reaches the line's end.
TTrecho TLexico::pedaco(int tamanho, TTipoTrecho tipo) {
    TTrecho t{pos_, tamanho, tipo};
    pos_ += tamanho;
    return t;
}

int TLexico::fim_de(const QString& fecho) const {
    const int achado = linha_.indexOf(fecho, pos_);
    return achado < 0 ? linha_.size() : achado + fecho.size();
}

bool TLexico::em(const QString& texto) const {
    return QStringView(linha_).mid(pos_).startsWith(texto, Qt::CaseInsensitive);
}

int TLexico::palavra() const {
    int fim = pos_;
    while (fim < linha_.size() && letra_nome(linha_.at(fim))) ++fim;
    return fim - pos_;
}

std::optional<TTrecho> TLexico::proximo() {
    if (pos_ >= linha_.size()) return std::nullopt;
    // An open quote is checked before the mode, so a string carried from the previous line is
    // finished first. In CSS mode it is a CSS string, otherwise an HTML attribute value.
    if (estado_ & (aspas_duplas | aspas_simples)) {
        const bool duplas = estado_ & aspas_duplas;
        return aspas(duplas ? u'"' : u'\'', duplas ? aspas_duplas : aspas_simples,
                     (estado_ & mascara_modo) == modo_css ? TTipoTrecho(TAtributoCss::texto_aspas)
                                                          : TTipoTrecho(TAtributoHtml::valor));
    }
    switch (estado_ & mascara_modo) {
        case modo_comentario:
            return comentario_html();
        case modo_tag:
            return tag();
        case modo_css:
            return (estado_ & css_comentario) ? comentario_css() : css();
        default:
            return texto_html();
    }
}

TTrecho TLexico::aspas(QChar fecho, int bit, TTipoTrecho tipo) {
    const int inicio = pos_;
    const bool continuando = estado_ & bit;
    // A continued quote may close at the very first character, while a new one skips its own
    // opening mark: for `"ab" x` at 0 the search starts at 1, finds 3, and the piece is 4 long.
    // Unclosed, the piece runs to the line's end and the bit stays set.
    int fim = linha_.indexOf(fecho, continuando ? pos_ : pos_ + 1);
    if (fim < 0) {
        estado_ |= bit;
        fim = linha_.size();
    } else {
        estado_ &= ~bit;
        ++fim;
    }
    return pedaco(fim - inicio, tipo);
}

TTrecho TLexico::texto_html() {
    const QChar ch = linha_.at(pos_);
    if (em(QStringLiteral("<!--"))) {
        estado_ = (estado_ & ~mascara_modo) | modo_comentario;
        return comentario_html();
    }
    if (ch == u'<') {
        // Sets tag_abre_css before the mode changes; the tag is then read as usual and its closing
        // '>' switches to CSS instead of text.
        if (em(marcador_abre)) estado_ |= tag_abre_css;
        estado_ = (estado_ & ~mascara_modo) | modo_tag | nome_tag;
        depois_igual_ = false;
        // The symbol takes '<' with any '/', '!' or '?' right after it, so '</p' gives '</' and
        // then the name 'p'.
        int tamanho = 1;
        while (pos_ + tamanho < linha_.size() &&
               (linha_.at(pos_ + tamanho) == u'/' || linha_.at(pos_ + tamanho) == u'!' ||
                linha_.at(pos_ + tamanho) == u'?'))
            ++tamanho;
        return pedaco(tamanho, TTipoTrecho(TAtributoHtml::simbolo));
    }
    if (ch == u'&') {
        int fim = pos_ + 1;
        while (fim < linha_.size() && (letra_nome(linha_.at(fim)) || linha_.at(fim) == u'#')) ++fim;
        // An entity needs at least one name character or '#' and then a ';', so '&amp;' is one
        // 5-character piece. Otherwise the '&' falls through and starts a text run.
        if (fim < linha_.size() && linha_.at(fim) == u';' && fim > pos_ + 1)
            return pedaco(fim + 1 - pos_, TTipoTrecho(TAtributoHtml::e_comercial));
    }
    if (ch.isSpace()) {
        int fim = pos_;
        while (fim < linha_.size() && linha_.at(fim).isSpace()) ++fim;
        return pedaco(fim - pos_, TTipoTrecho(TAtributoHtml::espaco));
    }
    int fim = pos_ + 1;
    while (fim < linha_.size() && linha_.at(fim) != u'<' && linha_.at(fim) != u'&' &&
           !linha_.at(fim).isSpace())
        ++fim;
    return pedaco(fim - pos_, TTipoTrecho(TAtributoHtml::texto));
}

TTrecho TLexico::comentario_html() {
    const int fim = fim_de(QStringLiteral("-->"));
    // The mode goes back to text only when the closer is on this line; otherwise the rest of the
    // line is comment and the state is kept.
    if (linha_.indexOf(QStringLiteral("-->"), pos_) >= 0)
        estado_ = (estado_ & ~mascara_modo) | modo_texto;
    return pedaco(fim - pos_, TTipoTrecho(TAtributoHtml::comentario));
}

TTrecho TLexico::tag() {
    const QChar ch = linha_.at(pos_);
    if (ch.isSpace()) {
        int fim = pos_;
        while (fim < linha_.size() && linha_.at(fim).isSpace()) ++fim;
        return pedaco(fim - pos_, TTipoTrecho(TAtributoHtml::espaco));
    }
    // The flag is cleared at the first non-space character whether or not a name follows, so every
    // later word in the tag is an attribute.
    if (estado_ & nome_tag) {
        estado_ &= ~nome_tag;
        if (const int tamanho = palavra()) {
            const bool conhecida = tag_conhecida(linha_.mid(pos_, tamanho));
            return pedaco(tamanho, TTipoTrecho(conhecida ? TAtributoHtml::palavra_reservada
                                                         : TAtributoHtml::palavra_desconhecida));
        }
    }
    if (ch == u'>') {
        const bool abre_css = estado_ & tag_abre_css;
        // The closing '>' clears tag_abre_css and uses it to choose CSS or text.
        estado_ = (estado_ & ~(mascara_modo | tag_abre_css)) | (abre_css ? modo_css : modo_texto);
        return pedaco(1, TTipoTrecho(TAtributoHtml::simbolo));
    }
    if (ch == u'"' || ch == u'\'') {
        depois_igual_ = false;
        return aspas(ch, ch == u'"' ? aspas_duplas : aspas_simples,
                     TTipoTrecho(TAtributoHtml::valor));
    }
    // '=' arms depois_igual_, so the next bare run is a value: 'width=100' gives an identifier, a
    // symbol and a value.
    if (ch == u'=' || ch == u'/' || ch == u'?') {
        depois_igual_ = ch == u'=';
        return pedaco(1, TTipoTrecho(TAtributoHtml::simbolo));
    }
    int fim = pos_ + 1;
    while (fim < linha_.size() && !linha_.at(fim).isSpace() && linha_.at(fim) != u'>' &&
           linha_.at(fim) != u'=')
        ++fim;
    const bool valor = depois_igual_;
    depois_igual_ = false;
    return pedaco(fim - pos_,
                  TTipoTrecho(valor ? TAtributoHtml::valor : TAtributoHtml::identificador));
}

TTrecho TLexico::comentario_css() {
    const bool fecha = linha_.indexOf(QStringLiteral("*/"), pos_) >= 0;
    const int fim = fim_de(QStringLiteral("*/"));
    if (fecha) estado_ &= ~css_comentario;
    return pedaco(fim - pos_, TTipoTrecho(TAtributoCss::comentario));
}

TTrecho TLexico::css() {
    if (em(marcador_fecha)) {
        // Clears the brace and value bits, enters tag mode expecting a name and emits only '</'.
        // tag() then colours 'style', and its '>' returns to text because tag_abre_css is not set.
        estado_ = (estado_ & ~(mascara_modo | css_chaves | css_valor)) | modo_tag | nome_tag;
        return pedaco(2, TTipoTrecho(TAtributoHtml::simbolo));
    }
    const QChar ch = linha_.at(pos_);
    if (em(QStringLiteral("/*"))) {
        estado_ |= css_comentario;
        return comentario_css();
    }
    if (ch.isSpace()) {
        int fim = pos_;
        while (fim < linha_.size() && linha_.at(fim).isSpace()) ++fim;
        return pedaco(fim - pos_, TTipoTrecho(TAtributoCss::espaco));
    }
    if (ch == u'{') {
        estado_ = (estado_ | css_chaves) & ~css_valor;
        return pedaco(1, TTipoTrecho(TAtributoCss::simbolo));
    }
    if (ch == u'}') {
        estado_ &= ~(css_chaves | css_valor);
        return pedaco(1, TTipoTrecho(TAtributoCss::simbolo));
    }
    // The sign and the name after it form one piece: '@media' is 6 characters, '!important' 10,
    // and a lone '@' is 1. This is checked before the value branch, so '!important' inside a value
    // is a reserved word too.
    if (ch == u'@' || ch == u'!') {
        ++pos_;
        const int tamanho = palavra() + 1;
        --pos_;
        return pedaco(tamanho, TTipoTrecho(TAtributoCss::palavra_reservada));
    }
    if (estado_ & css_valor) return valor_css();
    // Inside braces a ':' starts a value and a name is looked up as a property. Outside braces,
    // runs of names, '#' and '.' are selector text, so 'div.nav' is one piece.
    if ((estado_ & css_chaves) && ch == u':') {
        estado_ |= css_valor;
        return pedaco(1, TTipoTrecho(TAtributoCss::simbolo));
    }
    if ((estado_ & css_chaves) && letra_nome(ch)) {
        const int tamanho = palavra();
        const bool conhecida = propriedade_conhecida(linha_.mid(pos_, tamanho));
        return pedaco(tamanho, TTipoTrecho(conhecida ? TAtributoCss::propriedade
                                                     : TAtributoCss::propriedade_indefinida));
    }
    if (letra_nome(ch) || ch == u'#' || ch == u'.') {
        int fim = pos_ + 1;
        while (fim < linha_.size() && (letra_nome(linha_.at(fim)) || linha_.at(fim) == u'.')) ++fim;
        return pedaco(fim - pos_, TTipoTrecho(TAtributoCss::texto));
    }
    return pedaco(1, TTipoTrecho(TAtributoCss::simbolo));
}

TTrecho TLexico::valor_css() {
    const QChar ch = linha_.at(pos_);
    // ';' ends the value, so the next name inside the braces is read as a property again.
    if (ch == u';') {
        estado_ &= ~css_valor;
        return pedaco(1, TTipoTrecho(TAtributoCss::simbolo));
    }
    if (ch == u'"' || ch == u'\'')
        return aspas(ch, ch == u'"' ? aspas_duplas : aspas_simples,
                     TTipoTrecho(TAtributoCss::texto_aspas));
    // The '#' plus the name after it, so '#ff0000' is a 7-character colour value.
    if (ch == u'#') {
        ++pos_;
        const int tamanho = palavra() + 1;
        --pos_;
        return pedaco(tamanho, TTipoTrecho(TAtributoCss::valor_cor));
    }
    // A number starts with a digit, or with '.' or '-' before a digit, and takes letters, dots and
    // '%', so '12px', '-0.5em' and '50%' are single pieces, while '-moz' is a name.
    if (ch.isDigit() ||
        ((ch == u'.' || ch == u'-') && pos_ + 1 < linha_.size() && linha_.at(pos_ + 1).isDigit())) {
        int fim = pos_ + 1;
        while (fim < linha_.size() &&
               (letra_nome(linha_.at(fim)) || linha_.at(fim) == u'.' || linha_.at(fim) == u'%'))
            ++fim;
        return pedaco(fim - pos_, TTipoTrecho(TAtributoCss::numero));
    }
    if (letra_nome(ch)) return pedaco(palavra(), TTipoTrecho(TAtributoCss::valor));
    return pedaco(1, TTipoTrecho(TAtributoCss::simbolo));
}

}  // namespace qlmr
