#pragma once
// The help texts of qlmr.
#include <string>

namespace qlmr::cli {

std::string descricao_programa();
std::string rodape_programa();
std::string rodape_paginas(const std::string& comando);
std::string rodape_estilo();
std::string rodape_css();
std::string ajuda_codigo();

}  // namespace qlmr::cli
