#pragma once
// Runs a qlmr command line in this process and collects its exit status and both outputs.
#include <sstream>
#include <string>
#include <vector>

#include "cli/qlmr.h"
#include "comum/pasta_temporaria.h"

namespace qlmr::teste {

struct TExecucao {
    int codigo = -1;
    std::string saida;
    std::string erros;
};

inline TExecucao rodar_qlmr(const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erros;
    const int codigo = cli::executar_qlmr(argumentos, saida, erros);
    return {codigo, saida.str(), erros.str()};
}

}  // namespace qlmr::teste
