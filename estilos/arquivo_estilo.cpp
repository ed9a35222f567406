/*
 * Reads and writes the seven slot codes of a style file through an INI store with encoding on,
 * mapping slot numbers 1 to 7 to the keys of tabela_slots.
 */
#include "estilos/arquivo_estilo.h"

#include <stdexcept>

namespace qlmr {

namespace {

const char* chave_do_slot(int slot) {
    // A slot outside 1..7 throws std::out_of_range rather than reading past the table; slot 1 maps
    // to entry 0.
    if (slot < 1 || slot > total_slots) {
        throw std::out_of_range("slot " + std::to_string(slot) + " is not between 1 and 7");
    }
    return tabela_slots[static_cast<std::size_t>(slot - 1)].chave;
}

}  // namespace

TArmazemConfig armazem_estilo(const std::string& caminho) {
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    ini.codificar = true;
    return ini;
}

std::string ler_codigo_estilo(const TArmazemConfig& ini, int slot) {
    return ini.ler_texto(secao_estilos, chave_do_slot(slot));
}

// One replacement of the file for all seven keys: a failed save leaves the old style whole.
void salvar_estilo(TArmazemConfig& ini, const std::string& caminho, const TCoresBarra& cores) {
    ini.usar_arquivo_ini(caminho);
    ini.codificar = true;
    TArmazemConfig::TValores valores;
    // The array index is the slot minus one, matching chave_do_slot, so cores[0] goes under slot
    // 1's key.
    for (int slot = 1; slot <= total_slots; ++slot) {
        valores.emplace_back(chave_do_slot(slot), cores[static_cast<std::size_t>(slot - 1)]);
    }
    ini.escrever_textos(secao_estilos, valores);
}

TCoresBarra carregar_estilo(const std::string& caminho) {
    const TArmazemConfig ini = armazem_estilo(caminho);
    TCoresBarra cores;
    for (int slot = 1; slot <= total_slots; ++slot) {
        cores[static_cast<std::size_t>(slot - 1)] = ler_codigo_estilo(ini, slot);
    }
    return cores;
}

}  // namespace qlmr
