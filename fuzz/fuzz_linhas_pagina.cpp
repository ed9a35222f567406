// The page line model with insertion and removal of the style block: nothing of a page is lost.
// Removing what was inserted gives the page's lines back (the modern block: its bytes); a refused
// page is left byte for byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "engine/erros.h"
#include "engine/linhas_pagina.h"
#include "fuzz/exigir.h"
#include "platform/arquivos.h"

namespace {

using namespace qlmr;
using fuzz::exigir;

// One scratch folder per fuzzing process, for the targets that must go through real files;
// removed at exit, as libFuzzer leaves through exit().
const qlmr::teste::TPastaTemporaria& pasta() {
    static const qlmr::teste::TPastaTemporaria pasta_do_processo;
    return pasta_do_processo;
}

std::string normalizar(std::string_view bytes) {
    const auto linhas = dividir_linhas(bytes);
    std::string saida(tamanho_linhas(linhas), '\0');
    exigir(copiar_linhas(saida.data(), linhas) == saida.data() + saida.size());
    return saida;
}

// A code holding a line break would add lines of its own to the block, and one holding a NUL
// makes the page one the engine no longer reads; neither is part of the promise.
TCoresBarra cores_de(FuzzedDataProvider& dados) {
    TCoresBarra cores;
    for (auto& codigo : cores) {
        codigo = dados.ConsumeRandomLengthString(12);
        std::erase_if(codigo, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    }
    return cores;
}

void conferir_modelo_linhas(const std::string& bytes) {
    const std::string uma_vez = normalizar(bytes);
    exigir(normalizar(uma_vez) == uma_vez);
    exigir(dividir_linhas(uma_vez).size() == dividir_linhas(bytes).size());
}

// What the page holds once any block of its own is gone: the engine's own removal on a copy.
std::string sem_bloco(const std::string& bytes) {
    const std::string copia = pasta() / "copia.html";
    substituir_arquivo(copia, bytes);
    restaurar_pagina(copia);
    return ler_arquivo(copia);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados_brutos, std::size_t tamanho) {
    FuzzedDataProvider dados(dados_brutos, tamanho);
    const TCoresBarra cores = cores_de(dados);
    const bool moderno = dados.ConsumeBool();  // the last byte
    const std::string original = dados.ConsumeRemainingBytesAsString();
    conferir_modelo_linhas(original);

    const std::string pagina = pasta() / "pagina.html";
    substituir_arquivo(pagina, original);
    std::string esperado;
    try {
        // The modern block comes out byte for byte; the classic one leaves the lines in CR LF.
        esperado = sem_bloco(original);
        if (!moderno) esperado = normalizar(esperado);
        gerar_estilos(pagina, cores, nullptr, moderno ? TFormato::moderno : TFormato::classico);
    } catch (const erro_arquivo&) {
        exigir(ler_arquivo(pagina) == original);
        return 0;
    } catch (const erro_indice&) {
        exigir(ler_arquivo(pagina) == original);
        return 0;
    }
    exigir(formato_pagina(pagina) == (moderno ? TFormato::moderno : TFormato::classico));
    if (!moderno)
        exigir(dividir_linhas(ler_arquivo(pagina)).size() == dividir_linhas(esperado).size() + 15);
    const std::string gerada = ler_arquivo(pagina);
    exigir(
        !gerar_estilos(pagina, cores, nullptr, moderno ? TFormato::moderno : TFormato::classico));
    exigir(ler_arquivo(pagina) == gerada);
    restaurar_pagina(pagina);
    exigir(ler_arquivo(pagina) == esperado);
    return 0;
}
