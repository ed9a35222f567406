#pragma once
// The status bar text describing a style file.
#include <functional>
#include <string>

namespace qlmr {

// Formats a date (year, month 1-12, day) in the user's short date form.
using TFormatarData = std::function<std::string(int ano, int mes, int dia)>;

// "Nome do Arquivo: %s  -  Tamanho: %s bytes  -  Data de Criação: %s"
std::string info_arquivo(const std::string& caminho, const TFormatarData& formatar_data = {});

}  // namespace qlmr
