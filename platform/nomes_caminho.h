#pragma once
// Taking paths apart by name alone, without asking the file system.
#include <string>

namespace qlmr {

// Folder part of a path, without the trailing "/" ("." for a bare name, "/" at the root).
std::string pasta_do_arquivo(const std::string& caminho);

// Appends "/" to a folder path that does not end with one.
std::string incluir_barra(const std::string& pasta);

// Name without its folder.
std::string nome_arquivo(const std::string& caminho);

}  // namespace qlmr
