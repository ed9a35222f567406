#include "estilos/opcoes_editor.h"

#include "platform/nomes_cores.h"

namespace qlmr {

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

TCor ler_cor(const TArmazemConfig& armazem, const char* chave) {
    auto texto = armazem.ler(secao_config, chave);
    return texto ? texto_para_cor(*texto) : clDefault;
}

const char* texto_flag(bool ligado) { return ligado ? "1" : "0"; }

}  // namespace

void preparar_armazem_opcoes(TArmazemConfig& armazem) {
    armazem.usar_usuario();
    armazem.codificar = true;
}

void completar_opcoes(TArmazemConfig& armazem) {
    preparar_armazem_opcoes(armazem);
    for (const auto& ajuste : ajustes_cor_editor)
        if (ler_cor(armazem, ajuste.chave) == clDefault)
            armazem.escrever_texto(secao_config, ajuste.chave, cor_para_texto(ajuste.padrao));
    if (armazem.ler_texto(secao_config, chave_numero_linhas).empty())
        armazem.escrever_texto(secao_config, chave_numero_linhas, "1");
    if (armazem.ler_texto(secao_config, chave_zeros).empty())
        armazem.escrever_texto(secao_config, chave_zeros, "0");
}

TOpcoesEditor ler_opcoes(TArmazemConfig& armazem) {
    preparar_armazem_opcoes(armazem);
    TOpcoesEditor opcoes;
    for (std::size_t i = 0; i < total_cores_editor; ++i)
        opcoes.cores[i] = ler_cor(armazem, ajustes_cor_editor[i].chave);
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
