#include "engine/css_barra.h"

#include <string_view>

namespace qlmr {

// Windows 2000 classic scheme: ButtonFace, ButtonHighlight, 3DLight, 3DDkShadow,
// ButtonShadow, ButtonText and the Scrollbar system colour.
const std::array<const char*, total_slots> cores_padrao_classicas{
    "#D4D0C8", "#FFFFFF", "#D4D0C8", "#404040", "#808080", "#000000", "#D4D0C8",
};

namespace {

enum indice_slot { face, realce, luz_3d, sombra_escura, sombra, seta, trilha };

using TValores = std::array<std::string, total_slots>;

TValores com_padroes(const TValores& valores) {
    TValores resultado = valores;
    for (int i = 0; i < total_slots; ++i)
        if (resultado[i].empty()) resultado[i] = cores_padrao_classicas[i];
    return resultado;
}

// Outer edges first: an inset shadow listed earlier is painted on top of later ones, so the
// two-pixel bands show their inner pixel only.
std::string chanfro_elevado(const TValores& v) {
    return "box-shadow: inset -1px -1px 0 0 " + v[sombra_escura] + ", inset 1px 1px 0 0 " +
           v[luz_3d] + ", inset -2px -2px 0 0 " + v[sombra] + ", inset 2px 2px 0 0 " + v[realce] +
           ";";
}

// A glyph is two right triangles drawn by hard-stop gradients, so the colour can be any CSS
// expression, var() included. Each half is 4px square; `lado_a_lado` puts them in a row.
struct TSeta {
    const char* seletor;
    const char* meia_a;
    const char* meia_b;
    bool lado_a_lado;
};

constexpr TSeta setas[] = {
    {"vertical:start:decrement", "to bottom right", "to bottom left", true},
    {"vertical:end:increment", "to top right", "to top left", true},
    {"horizontal:start:decrement", "to bottom right", "to top right", false},
    {"horizontal:end:increment", "to bottom left", "to top left", false},
};

std::string meia_seta(const char* direcao, const std::string& cor) {
    return std::string("linear-gradient(") + direcao + ", transparent 50%, " + cor + " 50%)";
}

std::string regra_seta(const TSeta& s, const std::string& cor) {
    const char* posicoes = s.lado_a_lado ? "calc(50% - 2px) 50%, calc(50% + 2px) 50%"
                                         : "50% calc(50% - 2px), 50% calc(50% + 2px)";
    return std::string("::-webkit-scrollbar-button:") + s.seletor +
           " {\n  display: block;\n  background-image: " + meia_seta(s.meia_a, cor) + ", " +
           meia_seta(s.meia_b, cor) + ";\n  background-position: " + posicoes + ";\n}\n";
}

std::string regras_fixas(const TValores& v) {
    const std::string chanfro = chanfro_elevado(v);
    return "::-webkit-scrollbar {\n  width: 17px;\n  height: 17px;\n  background-color: " +
           v[trilha] + ";\n}\n" + "::-webkit-scrollbar-track {\n  background-color: " + v[trilha] +
           ";\n}\n" + "::-webkit-scrollbar-thumb {\n  background-color: " + v[face] + ";\n  " +
           chanfro + "\n}\n" +
           "::-webkit-scrollbar-button {\n  width: 17px;\n  height: 17px;\n"
           "  background-color: " +
           v[face] + ";\n  background-size: 4px 4px;\n  background-repeat: no-repeat;\n  " +
           chanfro + "\n}\n" +
           // A pressed button goes flat with a shadow outline.
           "::-webkit-scrollbar-button:active {\n  box-shadow: inset 0 0 0 1px " + v[sombra] +
           ";\n}\n" + "::-webkit-scrollbar-corner {\n  background-color: " + v[face] + ";\n}\n";
}

// Only one arrow button at each end, as the classic bar has.
std::string botoes_ocultos() {
    return "::-webkit-scrollbar-button:start:increment,\n"
           "::-webkit-scrollbar-button:end:decrement {\n  display: none;\n}\n";
}

}  // namespace

std::string regras_webkit_barra(const std::array<std::string, total_slots>& valores) {
    const TValores v = com_padroes(valores);
    std::string css = regras_fixas(v);
    for (const TSeta& s : setas) css += regra_seta(s, v[seta]);
    return css + botoes_ocultos();
}

std::string css_moderno(const TCoresBarra& cores) {
    const TValores v = com_padroes(cores);
    return regras_webkit_barra(v) +
           // Firefox claims ::-webkit-scrollbar but not its parts; Chromium knows both and drops
           // every ::-webkit-scrollbar rule of an element that scrollbar-color reaches.
           "@supports not selector(::-webkit-scrollbar-thumb) {\n  html {\n    scrollbar-color: " +
           v[face] + " " + v[trilha] + ";\n  }\n}\n";
}

}  // namespace qlmr
