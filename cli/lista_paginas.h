#pragma once
// Turns the CAMINHO arguments into the list of pages a run handles.
#include <string>
#include <vector>

namespace qlmr::cli {

struct TListaPaginas {
    std::vector<std::string> paginas;
    // Read-only pages of the searched folders, left out of `paginas`, in the order met.
    std::vector<std::string> somente_leitura;
};

// A folder is searched for *.htm and *.html (its subfolders too when `subpastas`); anything
// else is taken as a page, so a missing page fails when it is handled. Each page is listed
// once, in the order met. With `pular_somente_leitura`, read-only pages of folders go to
// `somente_leitura` instead; a page named directly is always listed.
TListaPaginas listar_paginas(const std::vector<std::string>& caminhos, bool subpastas,
                             bool pular_somente_leitura);

}  // namespace qlmr::cli
