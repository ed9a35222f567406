#include "estilos/info_arquivo.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/arquivos.h"

namespace qlmr {

namespace {

std::string dia_mes_ano(int ano, int mes, int dia) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, mes, ano);
    return texto;
}

// Where the file system keeps no birth time, the earliest time it does keep stands in: a file
// can't have been created after its last change of data or of status.
std::optional<std::int64_t> momento_criacao(const std::string& caminho) {
    if (auto nascimento = data_criacao(caminho)) return nascimento;
    struct stat dados {};
    if (::stat(caminho.c_str(), &dados) != 0) return std::nullopt;
    return std::min<std::int64_t>(dados.st_mtim.tv_sec, dados.st_ctim.tv_sec);
}

}  // namespace

std::string data_utc(std::int64_t segundos, const TFormatarData& formatar_data) {
    using namespace std::chrono;
    const year_month_day data{floor<days>(sys_seconds{seconds{segundos}})};
    const auto& formatar = formatar_data ? formatar_data : TFormatarData{dia_mes_ano};
    return formatar(static_cast<int>(data.year()),
                    static_cast<int>(static_cast<unsigned>(data.month())),
                    static_cast<int>(static_cast<unsigned>(data.day())));
}

std::string info_arquivo(const std::string& caminho, const TFormatarData& formatar_data) {
    const auto criacao = momento_criacao(caminho);
    return "Nome do Arquivo: " + nome_arquivo(caminho) +
           "  -  Tamanho: " + std::to_string(tamanho_arquivo(caminho)) +
           " bytes  -  Data de Criação: " + (criacao ? data_utc(*criacao, formatar_data) : "");
}

}  // namespace qlmr
