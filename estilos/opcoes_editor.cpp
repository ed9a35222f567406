/*
 * Keeps the editor's colours and two flags in section Config of the per-user store.
 * ajustes_cor_editor pairs each key with its default colour and label; ler_opcoes reads the
 * values, completar_opcoes writes defaults for missing or bad ones, and gravar_opcoes writes every
 * value back. Each entry point first calls preparar_armazem_opcoes so the store points at the user
 * target with encoding on.
 */
#include "estilos/opcoes_editor.h"

#include <string>

#include "platform/nomes_cores.h"

namespace qlmr {

// An entry's position is its index into TOpcoesEditor::cores in ler_opcoes and gravar_opcoes.
const std::array<TAjusteCor, total_cores_editor> ajustes_cor_editor{{
    {"FundoEditor", clWindow, "Cor do Plano de Fundo do Editor do Código Fonte"},
    {"CorLinhaAtiva", clInfoBk, "Cor da Linha Ativa do Editor do Código Fonte"},
    {"Atributos", 0x0000FF00, "Atributos"},
    {"Comentarios", 0x00008000, "Comentários"},
    {"AtributosConhecidos", 0x00000000, "Atributos Conhecidos"},
    {"PalavrasChaves", 0x00FF0080, "Palavras Chaves"},
    {"ChavesDesconhecidas", 0x000000FF, "Palavras Desconhecidas"},
    {"AtributosValores", 0x00F0CAA6, "Atributos de Valores"},
    {"AtributosCSS", 0x00800000, "Atributos CSS"},
    {"AtributosValoresCSS", 0x00FF00FF, "Atributos Valores CSS"},
}};

namespace {

enum class estado_cor { ausente, invalida, lida };

struct TCorGuardada {
    estado_cor estado = estado_cor::ausente;
    TCor cor = clDefault;
};

// No key gives ausente with clDefault, text that texto_para_cor rejects gives invalida, anything
// else gives lida with the parsed colour.
TCorGuardada cor_guardada(const TArmazemConfig& armazem, const char* chave) {
    const auto texto = armazem.ler(secao_config, chave);
    if (!texto) return {};
    try {
        return {estado_cor::lida, texto_para_cor(*texto)};
    } catch (const erro_conversao&) {
        return {estado_cor::invalida};
    }
}

// A value that is not a colour counts as absent, so it takes the setting's default.
TCor ler_cor(const TArmazemConfig& armazem, const TAjusteCor& ajuste) {
    const TCorGuardada guardada = cor_guardada(armazem, ajuste.chave);
    // An absent key returns clDefault; only an unreadable value returns ajuste.padrao.
    return guardada.estado == estado_cor::invalida ? ajuste.padrao : guardada.cor;
}

const char* texto_flag(bool ligado) { return ligado ? "1" : "0"; }

}  // namespace

void preparar_armazem_opcoes(TArmazemConfig& armazem) {
    armazem.usar_usuario();
    armazem.codificar = true;
}

void completar_opcoes(TArmazemConfig& armazem) {
    preparar_armazem_opcoes(armazem);
    for (const auto& ajuste : ajustes_cor_editor) {
        const TCorGuardada guardada = cor_guardada(armazem, ajuste.chave);
        const std::string padrao = cor_para_texto(ajuste.padrao);
        // An invalid value is replaced through redefinir; an absent one, or one reading as
        // clDefault, gets the default through escrever_texto; any other colour stays.
        if (guardada.estado == estado_cor::invalida)
            armazem.redefinir(secao_config, ajuste.chave, padrao);
        else if (guardada.cor == clDefault)
            armazem.escrever_texto(secao_config, ajuste.chave, padrao);
    }
    // Line numbers default to on ("1") and zeros to off ("0"), written only when the stored text
    // is empty.
    if (armazem.ler_texto(secao_config, chave_numero_linhas).empty())
        armazem.escrever_texto(secao_config, chave_numero_linhas, "1");
    if (armazem.ler_texto(secao_config, chave_zeros).empty())
        armazem.escrever_texto(secao_config, chave_zeros, "0");
}

TOpcoesEditor ler_opcoes(TArmazemConfig& armazem) {
    preparar_armazem_opcoes(armazem);
    TOpcoesEditor opcoes;
    for (std::size_t i = 0; i < total_cores_editor; ++i)
        opcoes.cores[i] = ler_cor(armazem, ajustes_cor_editor[i]);
    // Any text but "0", the empty text included, turns a flag on.
    opcoes.numero_linhas = armazem.ler_texto(secao_config, chave_numero_linhas) != "0";
    opcoes.zeros = armazem.ler_texto(secao_config, chave_zeros) != "0";
    return opcoes;
}

void gravar_opcoes(TArmazemConfig& armazem, const TOpcoesEditor& opcoes) {
    preparar_armazem_opcoes(armazem);
    for (std::size_t i = 0; i < total_cores_editor; ++i)
        armazem.escrever_texto(secao_config, ajustes_cor_editor[i].chave,
                               cor_para_texto(opcoes.cores[i]));
    armazem.escrever_texto(secao_config, chave_numero_linhas, texto_flag(opcoes.numero_linhas));
    armazem.escrever_texto(secao_config, chave_zeros, texto_flag(opcoes.zeros));
}

}  // namespace qlmr
