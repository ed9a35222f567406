#pragma once
// A command line that cannot be acted on: reported with exit status 2.
#include <stdexcept>

namespace qlmr::cli {

class erro_uso : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr int saida_ok = 0;
inline constexpr int saida_falha = 1;
inline constexpr int saida_uso = 2;

}  // namespace qlmr::cli
