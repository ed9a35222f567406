// The keyed encoding of stored values: any text survives the round trip as one printable line,
// and the decoder either refuses a text with a conversion error or gives back what encodes to
// a text it accepts again.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "engine/cores.h"
#include "fuzz/exigir.h"
#include "platform/codificacao.h"

namespace {

using namespace qlmr;
using fuzz::exigir;

bool linha_imprimivel(const std::string& texto) {
    for (const unsigned char c : texto)
        if (c < 0x21 || c > 0x7E) return false;
    return true;
}

void conferir_ida_e_volta(const std::string& texto, std::uint16_t chave) {
    const std::string codificado = codificar_texto(texto, chave);
    exigir(!codificado.empty() && linha_imprimivel(codificado));
    exigir(decodificar_texto(codificado, chave) == texto);
}

// A value counts as encoded only when it is exactly what the encoder gives for its text.
void conferir_texto_puro(const std::string& qualquer, std::uint16_t chave) {
    exigir(decodificar_se_codificado(codificar_texto(qualquer, chave), chave) == qualquer);
    if (const auto texto = decodificar_se_codificado(qualquer, chave))
        exigir(codificar_texto(*texto, chave) == qualquer);
}

void conferir_decodificacao(const std::string& qualquer, std::uint16_t chave) {
    std::string texto;
    try {
        texto = decodificar_texto(qualquer, chave);
    } catch (const erro_conversao&) {
        return;
    }
    exigir(decodificar_texto(codificar_texto(texto, chave), chave) == texto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados_brutos, std::size_t tamanho) {
    FuzzedDataProvider dados(dados_brutos, tamanho);
    const auto chave = dados.ConsumeIntegral<std::uint16_t>();
    const std::string texto = dados.ConsumeRemainingBytesAsString();
    conferir_ida_e_volta(texto, chave);
    conferir_decodificacao(texto, chave);
    conferir_texto_puro(texto, chave);
    return 0;
}
