#pragma once
// One scratch folder per fuzzing process, for the targets that must go through real files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qlmr::fuzz {

// Kept alive until the very end, so that the removal at exit can still name it.
inline const std::string& pasta_fuzz() {
    static const std::string* pasta = [] {
        std::string modelo = (std::filesystem::temp_directory_path() / "qlmr-fuzz-XXXXXX").string();
        if (mkdtemp(modelo.data()) == nullptr) std::abort();
        auto* criada = new std::string(modelo + "/");
        std::atexit([] {
            std::error_code erro;
            std::filesystem::remove_all(pasta_fuzz(), erro);
        });
        return criada;
    }();
    return *pasta;
}

}  // namespace qlmr::fuzz
