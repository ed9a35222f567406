/*
 * Checks the scrollbar CSS that regras_webkit_barra builds from seven values and that css_moderno
 * builds from a colour choice. Giving regras_webkit_barra a var(--qlmr-N, default) expression per
 * slot makes each value traceable to the declaration it lands in. The helpers bloco and declaracao
 * cut those declarations out of the text. Other tests cover empty codes falling back to the
 * classic defaults, the standard scrollbar-color property kept inside an @supports block, the
 * hidden extra arrow buttons and balanced brackets.
 */
#include "engine/css_barra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qlmr {
namespace {

using TValores = std::array<std::string, total_slots>;

// Declarations of the first rule whose selector list names `seletor` exactly.
std::string bloco(const std::string& css, const std::string& seletor) {
    // Each pass takes the text from inicio to the next '{' as a selector list. Text left after the
    // previous '}', such as an @supports prelude, therefore becomes part of that list.
    std::size_t inicio = 0;
    while (true) {
        const std::size_t abre = css.find('{', inicio);
        if (abre == std::string::npos) return {};
        const std::size_t fecha = css.find('}', abre);
        std::string lista = css.substr(inicio, abre - inicio);
        // Newlines are dropped so a list split over several lines still compares; only spaces are
        // trimmed below.
        lista.erase(std::remove(lista.begin(), lista.end(), '\n'), lista.end());
        std::size_t pos = 0;
        // The <= lets the last item, which has no comma after it, be read: virgula is then size()
        // and pos moves past the end. For 'a, b' the items are 'a' and 'b'.
        while (pos <= lista.size()) {
            std::size_t virgula = std::min(lista.find(',', pos), lista.size());
            std::string item = lista.substr(pos, virgula - pos);
            // An all-space item becomes empty, since find_first_not_of then gives npos.
            item.erase(0, item.find_first_not_of(' '));
            item.erase(item.find_last_not_of(' ') + 1);
            // Returns text only up to the first '}' after the '{', which for a nested rule is the
            // inner one.
            if (item == seletor) return css.substr(abre + 1, fecha - abre - 1);
            pos = virgula + 1;
        }
        inicio = fecha + 1;
    }
}

// Returns the text before the first @supports, or the whole CSS when there is none.
std::string sem_supports(const std::string& css) {
    const std::size_t inicio = css.find("@supports");
    return inicio == std::string::npos ? css : css.substr(0, inicio);
}

// The slot is 1-based: slot 3 gives var(--qlmr-3, ...) with cores_padrao_classicas[2] as the
// fallback.
std::string expressao_var(int slot) {
    return "var(--qlmr-" + std::to_string(slot) + ", " + cores_padrao_classicas[slot - 1] + ")";
}

TValores valores_var() {
    TValores v;
    for (int slot = 1; slot <= total_slots; ++slot) v[slot - 1] = expressao_var(slot);
    return v;
}

struct TOndeAparece {
    int slot;
    const char* seletor;
    const char* propriedade;
};

// Where a user looking at the bar would see each slot's colour.
const TOndeAparece onde_aparece[] = {
    {1, "::-webkit-scrollbar-thumb", "background-color: "},
    {1, "::-webkit-scrollbar-button", "background-color: "},
    {2, "::-webkit-scrollbar-thumb", "box-shadow: "},
    {3, "::-webkit-scrollbar-button", "box-shadow: "},
    {4, "::-webkit-scrollbar-thumb", "box-shadow: "},
    {5, "::-webkit-scrollbar-button", "box-shadow: "},
    {6, "::-webkit-scrollbar-button:vertical:start:decrement", "background-image: "},
    {6, "::-webkit-scrollbar-button:vertical:end:increment", "background-image: "},
    {6, "::-webkit-scrollbar-button:horizontal:start:decrement", "background-image: "},
    {6, "::-webkit-scrollbar-button:horizontal:end:increment", "background-image: "},
    {7, "::-webkit-scrollbar-track", "background-color: "},
};

// Returns the first occurrence of the property name up to, but not including, its ';'. It returns
// the rest of the text when no ';' follows, and empty when the name is absent.
std::string declaracao(const std::string& regras, const char* propriedade) {
    const std::size_t inicio = regras.find(propriedade);
    if (inicio == std::string::npos) return {};
    return regras.substr(inicio, regras.find(';', inicio) - inicio);
}

TEST(css_barra, each_value_reaches_its_part_verbatim) {
    const std::string css = regras_webkit_barra(valores_var());
    for (const TOndeAparece& caso : onde_aparece) {
        SCOPED_TRACE(std::string(caso.seletor) + " slot " + std::to_string(caso.slot));
        const std::string regras = bloco(css, caso.seletor);
        // ASSERT ends the whole test at the first selector that has no rule.
        ASSERT_FALSE(regras.empty());
        EXPECT_NE(declaracao(regras, caso.propriedade).find(expressao_var(caso.slot)),
                  std::string::npos);
    }
}

TEST(css_barra, codes_of_a_choice_each_appear) {
    const TCoresBarra cores{"#102030", "#405060", "#708090", "#A0B0C0",
                            "#D0E0F0", "#0F1E2D", "#3C4B5A"};
    const std::string css = css_moderno(cores);
    for (const std::string& codigo : cores)
        EXPECT_NE(css.find(codigo), std::string::npos) << codigo;
}

TEST(css_barra, empty_codes_take_the_classic_defaults) {
    TCoresBarra padroes;
    std::copy(cores_padrao_classicas.begin(), cores_padrao_classicas.end(), padroes.begin());
    // An empty choice must give the same CSS as a choice holding every classic default.
    EXPECT_EQ(css_moderno(TCoresBarra{}), css_moderno(padroes));

    TCoresBarra so_trilha{};
    // Only the track (slot 7) is set. The thumb keeps the slot 1 default, and scrollbar-color
    // takes the chosen track code as its second value.
    so_trilha[6] = "#123456";
    const std::string css = css_moderno(so_trilha);
    EXPECT_NE(declaracao(bloco(css, "::-webkit-scrollbar-thumb"), "background-color: ")
                  .find(cores_padrao_classicas[0]),
              std::string::npos);
    EXPECT_NE(css.find("scrollbar-color: #D4D0C8 #123456;"), std::string::npos);
}

TEST(css_barra, standard_property_only_where_webkit_rules_are_unknown) {
    const TCoresBarra cores{"#AA0000", "", "", "", "", "", "#0000AA"};
    const std::string css = css_moderno(cores);
    // Outside @supports, neither css_moderno nor the webkit rules carry scrollbar-color.
    EXPECT_EQ(sem_supports(css).find("scrollbar-color"), std::string::npos);
    EXPECT_EQ(regras_webkit_barra(valores_var()).find("scrollbar-color"), std::string::npos);

    // Firefox answers yes to selector(::-webkit-scrollbar) itself; only the parts tell.
    EXPECT_EQ(css.find("selector(::-webkit-scrollbar)"), std::string::npos);
    const std::size_t supports = css.find("@supports not selector(::-webkit-scrollbar-thumb) {");
    ASSERT_NE(supports, std::string::npos);
    // Inside the fallback, scrollbar-color lists slot 1 first and slot 7 second.
    EXPECT_NE(css.find("scrollbar-color: #AA0000 #0000AA;", supports), std::string::npos);
}

TEST(css_barra, one_arrow_button_at_each_end) {
    // With all values empty, the start:increment and end:decrement buttons must still be hidden.
    const std::string css = regras_webkit_barra(TValores{});
    for (const char* oculto :
         {"::-webkit-scrollbar-button:start:increment", "::-webkit-scrollbar-button:end:decrement"})
        EXPECT_NE(bloco(css, oculto).find("display: none"), std::string::npos) << oculto;
}

TEST(css_barra, rules_are_balanced) {
    const std::string css = css_moderno(TCoresBarra{});
    // Compares counts only, not nesting order.
    EXPECT_EQ(std::count(css.begin(), css.end(), '{'), std::count(css.begin(), css.end(), '}'));
    EXPECT_EQ(std::count(css.begin(), css.end(), '('), std::count(css.begin(), css.end(), ')'));
}

}  // namespace
}  // namespace qlmr
