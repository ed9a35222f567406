// estilo: shows a style file's seven codes, after writing the slots given with -c.
#include <iostream>

#include "cli/codigos_linha.h"
#include "cli/comandos.h"
#include "cli/erro_uso.h"
#include "estilos/arquivo_estilo.h"
#include "platform/arquivos.h"

namespace qlmr::cli {

namespace {

// A new file gets all seven keys in order, like one saved by the window; an existing one
// changes only the slots given and keeps every other line.
void gravar_codigos(const std::string& arquivo, const std::vector<std::string>& atribuicoes) {
    const bool existia = arquivo_existe(arquivo);
    TCoresBarra cores = existia ? carregar_estilo(arquivo) : TCoresBarra{};
    const TCoresBarra antes = cores;
    aplicar_codigos(cores, atribuicoes);
    recusar_quebras(cores);
    avisar_codigos_invalidos(cores, std::cerr);
    TArmazemConfig armazem = armazem_estilo(arquivo);
    if (!existia) {
        salvar_estilo(armazem, arquivo, cores);
        return;
    }
    for (int i = 0; i < total_slots; ++i)
        if (cores[i] != antes[i])
            armazem.escrever_texto(secao_estilos, tabela_slots[i].chave, cores[i]);
}

}  // namespace

int comando_estilo(const std::string& arquivo, const std::vector<std::string>& codigos) {
    if (!codigos.empty())
        gravar_codigos(arquivo, codigos);
    else if (!arquivo_existe(arquivo))
        throw erro_uso("style file not found: " + arquivo);
    const TCoresBarra cores = carregar_estilo(arquivo);
    for (int i = 0; i < total_slots; ++i)
        std::cout << tabela_slots[i].chave << '=' << cores[i] << '\n';
    return saida_ok;
}

}  // namespace qlmr::cli
