#pragma once
// The help text that the built qlmr prints, for the tests that hold other files against it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comum/executar_programa.h"

namespace qlmr::teste {

// `qlmr --help`, or `qlmr COMANDO --help`.
inline std::string ajuda_qlmr(const std::string& comando) {
    std::vector<std::string> argumentos{QLMR_BINARIO};
    if (!comando.empty()) argumentos.push_back(comando);
    argumentos.push_back("--help");
    const TResultado resultado = executar_programa(argumentos);
    EXPECT_EQ(resultado.codigo, 0) << comando;
    return resultado.saida;
}

}  // namespace qlmr::teste
