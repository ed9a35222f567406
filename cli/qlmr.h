#pragma once
// qlmr as a function: a whole command line run with the output streams it is given.
#include <iosfwd>
#include <string>
#include <vector>

namespace qlmr::cli {

// Runs the command line `argumentos` (without the program name), writing only to `saida` and
// `erros`. Returns the exit status: 0 all went well, 1 a page or file failed, 2 bad usage.
int executar_qlmr(const std::vector<std::string>& argumentos, std::ostream& saida,
                  std::ostream& erros);

}  // namespace qlmr::cli
