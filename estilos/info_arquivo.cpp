/*
 * Builds the status bar line for a style file from its name, size and creation date; the date is
 * taken as a UTC day and formatted by the caller's function or as dd/mm/yyyy.
 */
#include "estilos/info_arquivo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/arquivos.h"

namespace qlmr {

namespace {

std::string dia_mes_ano(int ano, int mes, int dia) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, mes, ano);
    return texto;
}

}  // namespace

std::string data_utc(std::int64_t segundos, const TFormatarData& formatar_data) {
    using namespace std::chrono;
    // Flooring to days turns seconds into a civil date: 86399 gives 01/01/1970, 86400 gives
    // 02/01/1970, and -1 gives 31/12/1969.
    const year_month_day data{floor<days>(sys_seconds{seconds{segundos}})};
    const auto& formatar = formatar_data ? formatar_data : TFormatarData{dia_mes_ano};
    return formatar(static_cast<int>(data.year()),
                    static_cast<int>(static_cast<unsigned>(data.month())),
                    static_cast<int>(static_cast<unsigned>(data.day())));
}

std::string info_arquivo(const std::string& caminho, const TFormatarData& formatar_data) {
    const auto criacao = data_criacao(caminho);
    return "Nome do Arquivo: " + nome_arquivo(caminho) +
           "  -  Tamanho: " + std::to_string(tamanho_arquivo(caminho)) +
           " bytes  -  Data de Criação: " + (criacao ? data_utc(*criacao, formatar_data) : "");
}

}  // namespace qlmr
