#pragma once
// The status bar text describing a style file.
#include <cstdint>
#include <functional>
#include <string>

namespace qlmr {

// Formats a date (year, month 1-12, day) in the user's short date form.
using TFormatarData = std::function<std::string(int ano, int mes, int dia)>;

// The date (UTC, not turned into local time) of a moment in seconds since the epoch, formatted
// by `formatar_data` (empty: "dd/mm/yyyy").
std::string data_utc(std::int64_t segundos, const TFormatarData& formatar_data = {});

// "Nome do Arquivo: %s  -  Tamanho: %s bytes  -  Data de Criação: %s"
std::string info_arquivo(const std::string& caminho, const TFormatarData& formatar_data = {});

}  // namespace qlmr
