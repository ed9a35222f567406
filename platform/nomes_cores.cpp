/*
 * Converts colours to and from stored text through one table of names. Writing looks the value up
 * in the table and falls back to "$" and eight hexadecimal digits. Reading tries every name,
 * ignoring letter case, before it parses the text as a number, so a name always wins.
 */
#include "platform/nomes_cores.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace qlmr {

namespace {

struct TNomeCor {
    TCor valor;
    const char* nome;
};

// The standard colours, then the desktop's colours by their index.
constexpr std::array<TNomeCor, 52> nomes{{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {0xFF000000, "clScrollBar"},
    {0xFF000001, "clBackground"},
    {0xFF000002, "clActiveCaption"},
    {0xFF000003, "clInactiveCaption"},
    {0xFF000004, "clMenu"},
    {0xFF000005, "clWindow"},
    {0xFF000006, "clWindowFrame"},
    {0xFF000007, "clMenuText"},
    {0xFF000008, "clWindowText"},
    {0xFF000009, "clCaptionText"},
    {0xFF00000A, "clActiveBorder"},
    {0xFF00000B, "clInactiveBorder"},
    {0xFF00000C, "clAppWorkSpace"},
    {0xFF00000D, "clHighlight"},
    {0xFF00000E, "clHighlightText"},
    {0xFF00000F, "clBtnFace"},
    {0xFF000010, "clBtnShadow"},
    {0xFF000011, "clGrayText"},
    {0xFF000012, "clBtnText"},
    {0xFF000013, "clInactiveCaptionText"},
    {0xFF000014, "clBtnHighlight"},
    {0xFF000015, "cl3DDkShadow"},
    {0xFF000016, "cl3DLight"},
    {0xFF000017, "clInfoText"},
    {0xFF000018, "clInfoBk"},
    {0xFF00001A, "clHotLight"},
    {0xFF00001B, "clGradientActiveCaption"},
    {0xFF00001C, "clGradientInactiveCaption"},
    {0xFF00001D, "clMenuHighlight"},
    {0xFF00001E, "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
}};

// Both ranges are given to std::equal, so names of different lengths never match.
bool mesmo_nome(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

[[noreturn]] void recusar(std::string_view texto) {
    throw erro_conversao("'" + std::string(texto) + "' is not a valid integer value");
}

// Takes an optional sign, then "$" or "0x"/"0X" for base 16, otherwise base 10. The digits must
// fill the rest of the text and fit in 32 bits. For "-$10", the sign and "$" are stripped,
// from_chars reads 16, and the result is 0 minus 16. A second sign, a bare "$" or "0x", and
// trailing text are all refused.
TCor ler_numero(std::string_view texto) {
    std::string_view digitos = texto;
    int base = 10;
    bool negativo = false;
    if (!digitos.empty() && (digitos.front() == '-' || digitos.front() == '+')) {
        negativo = digitos.front() == '-';
        digitos.remove_prefix(1);
    }
    if (!digitos.empty() && digitos.front() == '$') {
        base = 16;
        digitos.remove_prefix(1);
    } else if (digitos.size() > 1 && digitos[0] == '0' &&
               (digitos[1] == 'x' || digitos[1] == 'X')) {
        base = 16;
        digitos.remove_prefix(2);
    }
    std::uint64_t valor = 0;
    auto [fim, erro] =
        std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor, base);
    // valor is read as 64 bits, so a number just above 0xFFFFFFFF is seen and refused rather than
    // wrapped.
    if (digitos.empty() || erro != std::errc() || fim != digitos.data() + digitos.size() ||
        valor > 0xFFFFFFFFull)
        recusar(texto);
    // A negative number is the same 32 bits read as signed, as the old store wrote them.
    return static_cast<TCor>(negativo ? 0u - static_cast<TCor>(valor) : static_cast<TCor>(valor));
}

}  // namespace

std::string nome_da_cor(TCor cor) {
    // A linear search that returns the first row holding this value.
    for (const auto& item : nomes)
        if (item.valor == cor) return item.nome;
    return {};
}

std::string cor_para_texto(TCor cor) {
    if (auto nome = nome_da_cor(cor); !nome.empty()) return nome;
    // Room for "$", eight digits and the closing NUL. A value with no name, such as 0x00FF0080,
    // becomes "$00FF0080".
    char texto[10];
    std::snprintf(texto, sizeof texto, "$%08X", static_cast<unsigned>(cor));
    return texto;
}

TCor texto_para_cor(std::string_view texto) {
    // Names are tried before numbers. No name can be read as a number, since every name starts
    // with "cl".
    for (const auto& item : nomes)
        if (mesmo_nome(texto, item.nome)) return item.valor;
    return ler_numero(texto);
}

}  // namespace qlmr
