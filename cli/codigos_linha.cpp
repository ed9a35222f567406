/*
 * Builds the seven-slot code set for a run. exigir_estilo_legivel vets the style file before
 * carregar_estilo reads it. aplicar_codigos writes each -c assignment over the result, and
 * recusar_quebras checks the finished set. avisar_codigos_invalidos only warns, so a code that is
 * not #RRGGBB still reaches the pages.
 */
#include "cli/codigos_linha.h"

#include <ostream>
#include <system_error>

#include "cli/erro_uso.h"
#include "estilos/arquivo_estilo.h"
#include "platform/arquivos.h"

namespace qlmr::cli {

namespace {

int numero_slot(const std::string& atribuicao, std::size_t igual) {
    // The digit must sit alone before the '=': "3=#ff0000" gives igual 1 and slot 3, while "12=x"
    // (igual 2), "=x" (igual 0) and a text with no '=' (npos) all throw.
    if (igual == 1 && atribuicao[0] >= '1' && atribuicao[0] <= '0' + total_slots)
        return atribuicao[0] - '0';
    throw erro_uso("-c expects N=TEXTO with N from 1 to 7, got \"" + atribuicao + "\"");
}

}  // namespace

void aplicar_codigos(TCoresBarra& cores, const std::vector<std::string>& atribuicoes) {
    for (const std::string& atribuicao : atribuicoes) {
        const std::size_t igual = atribuicao.find('=');
        const int slot = numero_slot(atribuicao, igual);
        // Slot N lives at index N-1, and a later assignment to the same slot overwrites an earlier
        // one.
        cores[slot - 1] = atribuicao.substr(igual + 1);
    }
}

void exigir_estilo_legivel(const std::string& arquivo) {
    const int erro = erro_leitura(arquivo);
    // A device could be read for ever, and a pipe only once.
    const std::string motivo = erro                        ? std::generic_category().message(erro)
                               : !arquivo_regular(arquivo) ? "not a regular file"
                                                           : "";
    if (!motivo.empty()) throw erro_uso("style file \"" + arquivo + "\": " + motivo);
}

TCoresBarra codigos_da_linha(const std::string& arquivo_estilo,
                             const std::vector<std::string>& atribuicoes) {
    TCoresBarra cores{};
    // An empty name means no file, and every slot starts as an empty string.
    if (!arquivo_estilo.empty()) {
        exigir_estilo_legivel(arquivo_estilo);
        cores = carregar_estilo(arquivo_estilo);
    }
    aplicar_codigos(cores, atribuicoes);
    // This runs after the assignments, so a line break from the file or from -c is caught alike.
    recusar_quebras(cores);
    return cores;
}

void recusar_quebras(const TCoresBarra& cores) {
    for (int i = 0; i < total_slots; ++i)
        if (cores[i].find_first_of("\r\n") != std::string::npos)
            throw erro_uso(std::string("the code of ") + tabela_slots[i].chave +
                           " holds a line break, which would split the page's style block");
}

void avisar_codigos_invalidos(const TCoresBarra& cores, std::ostream& erros) {
    for (int i = 0; i < total_slots; ++i)
        if (!cores[i].empty() && !codigo_valido(cores[i]))
            erros << "qlmr: warning: " << tabela_slots[i].chave << " \"" << cores[i]
                  << "\" is not a #RRGGBB code; written as given\n";
}

}  // namespace qlmr::cli
