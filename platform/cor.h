#pragma once
// A colour value as the settings store keeps it (0x00BBGGRR, or a marked system colour), and the
// error raised when a text does not convert to a number of the expected form.
#include <cstdint>
#include <stdexcept>

namespace qlmr {

using TCor = std::uint32_t;

inline constexpr TCor clNone = 0x1FFFFFFF;
inline constexpr TCor clDefault = 0x20000000;

class erro_conversao : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace qlmr
