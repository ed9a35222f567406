// Baseline for the batch benchmark: one writer that reads every page of a tree and replaces
// it with the same bytes, page after page, through a temporary file renamed over it (the way
// a page is replaced without ever being torn). What qlmr inserir -r is measured against.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool e_pagina(const std::filesystem::path& caminho) {
    std::string extensao = caminho.extension().string();
    for (char& c : extensao) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extensao == ".htm" || extensao == ".html";
}

std::string ler_tudo(const std::string& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

bool regravar(const std::filesystem::path& pagina) {
    const std::string bytes = ler_tudo(pagina.string());
    struct stat dados {};
    if (::stat(pagina.c_str(), &dados) != 0) return false;
    std::string temporario = (pagina.parent_path() / ".base-XXXXXX").string();
    const int arquivo = ::mkostemp(temporario.data(), O_CLOEXEC);
    if (arquivo < 0) return false;
    const bool escrito =
        ::write(arquivo, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fchmod(arquivo, dados.st_mode & 07777) == 0;
    ::close(arquivo);
    if (escrito && ::rename(temporario.c_str(), pagina.c_str()) == 0) return true;
    ::unlink(temporario.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: regravar_sequencial FOLDER\n";
        return 2;
    }
    int falhas = 0;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(argv[1]))
        if (entrada.is_regular_file() && e_pagina(entrada.path()) && !regravar(entrada.path()))
            ++falhas;
    if (falhas) std::cerr << falhas << " page(s) could not be rewritten\n";
    return falhas ? 1 : 0;
}
