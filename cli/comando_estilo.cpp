// estilo: shows a style file's seven codes, after writing the slots given with -c.
#include <cerrno>
#include <ostream>

#include "cli/codigos_linha.h"
#include "cli/comandos.h"
#include "cli/erro_uso.h"
#include "estilos/arquivo_estilo.h"
#include "platform/arquivos.h"

namespace qlmr::cli {

namespace {

// A new file gets all seven keys in order, like one saved by the window; an existing one
// changes only the slots given and keeps every other line.
void gravar_codigos(const std::string& arquivo, bool existia,
                    const std::vector<std::string>& atribuicoes, std::ostream& erros) {
    TCoresBarra cores = existia ? carregar_estilo(arquivo) : TCoresBarra{};
    const TCoresBarra antes = cores;
    aplicar_codigos(cores, atribuicoes);
    recusar_quebras(cores);
    avisar_codigos_invalidos(cores, erros);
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

int comando_estilo(const std::string& arquivo, const std::vector<std::string>& codigos,
                   TSaidas saidas) {
    // Only -c may create a missing file; anything else in the way is named with its reason.
    const bool falta = erro_leitura(arquivo) == ENOENT;
    if (codigos.empty() || !falta) exigir_estilo_legivel(arquivo);
    if (!codigos.empty()) gravar_codigos(arquivo, !falta, codigos, saidas.erros);
    const TCoresBarra cores = carregar_estilo(arquivo);
    for (int i = 0; i < total_slots; ++i)
        saidas.saida << tabela_slots[i].chave << '=' << cores[i] << '\n';
    return saida_ok;
}

}  // namespace qlmr::cli
