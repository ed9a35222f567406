#pragma once
// Where the program keeps its carried files (default page, picture) and the Estilos folder.
#include <string>

#include "platform/arquivos.h"

namespace qlmr {

// Beside the program when its folder is writable; otherwise, and always for an installed
// program (one with ../share/quilmaro beside its folder, even where root could write /usr/bin),
// the per-user data folder. Ends with "/".
std::string pasta_arquivos_programa(const std::string& pasta_executavel = pasta_programa());

}  // namespace qlmr
