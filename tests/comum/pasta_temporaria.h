#pragma once
// A fresh temporary folder for one test, benchmark or fuzzing process, removed with everything
// in it when the object goes; helpers to write and read files.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace qlmr::teste {

class TPastaTemporaria {
  public:
    TPastaTemporaria() {
        std::string modelo =
            (std::filesystem::temp_directory_path() / "qlmr-teste-XXXXXX").string();
        if (mkdtemp(modelo.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + modelo);
        caminho_ = modelo;
    }
    ~TPastaTemporaria() {
        std::error_code erro;
        std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, erro);
        std::filesystem::remove_all(caminho_, erro);
    }
    TPastaTemporaria(const TPastaTemporaria&) = delete;
    TPastaTemporaria& operator=(const TPastaTemporaria&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }
    std::string operator/(const std::string& nome) const { return (caminho_ / nome).string(); }

  private:
    std::filesystem::path caminho_;
};

// The names of the entries of a folder, sorted.
inline std::set<std::string> nomes_na_pasta(const TPastaTemporaria& pasta) {
    std::set<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta.caminho()))
        nomes.insert(entrada.path().filename().string());
    return nomes;
}

inline void gravar(const std::string& caminho, const std::string& bytes) {
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida << bytes;
}

inline std::string ler(const std::string& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

}  // namespace qlmr::teste
