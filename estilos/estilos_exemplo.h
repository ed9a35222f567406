#pragma once
// The example styles that ship with the program, copied once into a new user's Estilos folder.
#include <string>
#include <vector>

#include "platform/armazem_config.h"
#include "platform/arquivos.h"

namespace qlmr {

// Where the example styles are: `estilos_exemplo/` beside a program run from its build folder,
// else the installed data folder (../share/quilmaro/estilos/). Empty when neither is there.
std::string pasta_estilos_exemplo(const std::string& pasta_executavel = pasta_programa());

// The first time (no `EstilosExemplo` key in section Config of `armazem`), copies every .qlr of
// `origem` into `destino`, made when missing, and notes it in the store. A file the user already
// has there is never overwritten. Returns the names copied.
std::vector<std::string> instalar_estilos_exemplo(TArmazemConfig& armazem,
                                                  const std::string& origem,
                                                  const std::string& destino);

}  // namespace qlmr
