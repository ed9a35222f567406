// The colour text of the editor options: any text is a colour or a conversion error, and every
// colour written as text reads back as the same colour.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "engine/cores.h"
#include "fuzz/exigir.h"
#include "platform/nomes_cores.h"

namespace {

using namespace qlmr;
using fuzz::exigir;

void conferir_leitura(const std::string& texto) {
    TCor cor;
    try {
        cor = texto_para_cor(texto);
    } catch (const erro_conversao&) {
        return;
    }
    exigir(texto_para_cor(cor_para_texto(cor)) == cor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados_brutos, std::size_t tamanho) {
    FuzzedDataProvider dados(dados_brutos, tamanho);
    const auto cor = dados.ConsumeIntegral<TCor>();
    exigir(texto_para_cor(cor_para_texto(cor)) == cor);
    conferir_leitura(dados.ConsumeRemainingBytesAsString());
    return 0;
}
