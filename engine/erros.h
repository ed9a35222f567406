#pragma once
// Errors raised by page operations, with the texts the user sees.
#include <stdexcept>
#include <string>

namespace qlmr {

// "Cannot open file \"%s\". %s" / "Cannot create file \"%s\". %s"
class erro_arquivo : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "List index out of bounds (%d)"
class erro_indice : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string texto_erro_abrir(const std::string& caminho, const std::string& motivo);
std::string texto_erro_criar(const std::string& caminho, const std::string& motivo);
std::string texto_erro_indice(long indice);

}  // namespace qlmr
