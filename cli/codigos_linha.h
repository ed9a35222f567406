#pragma once
// The seven codes of a run: from a style file, then each "-c N=TEXTO" over them.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/cores.h"

namespace qlmr::cli {

// Sets slot N of `cores` for every "N=TEXTO" (N from 1 to 7; "N=" empties the slot).
// Throws erro_uso for any other form.
void aplicar_codigos(TCoresBarra& cores, const std::vector<std::string>& atribuicoes);

// A style file that is missing, a folder, a device or unreadable is a usage error naming the
// file and the reason; throws erro_uso.
void exigir_estilo_legivel(const std::string& arquivo);

// Codes of the style file (when given, and readable) with the assignments applied over them.
TCoresBarra codigos_da_linha(const std::string& arquivo_estilo,
                             const std::vector<std::string>& atribuicoes);

// A code with a line break would split the page's block; throws erro_uso.
void recusar_quebras(const TCoresBarra& cores);

// Warns on `erros` for each code neither empty nor #RRGGBB; the code is still used as given.
void avisar_codigos_invalidos(const TCoresBarra& cores, std::ostream& erros);

}  // namespace qlmr::cli
