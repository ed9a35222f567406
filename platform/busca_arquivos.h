#pragma once
// Finds the files of a folder tree whose names match masks, the way the batch work needs it:
// a folder's files as met, then its subfolders depth first, in the order the system lists them.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qlmr {

// Whole-name match, "*" any run, "?" one character, letters without regard to case.
bool nome_confere(const std::string& nome, const std::string& mascara);

class TBuscaArquivos {
  public:
    std::string raiz;
    bool subpastas = true;
    std::vector<std::string> mascaras{"*.htm", "*.html"};
    // Pages that can't be written are counted (and handed to ao_pular) instead of found: the
    // batch work leaves them alone and tells how many there were.
    bool pular_somente_leitura = false;
    std::size_t somente_leitura = 0;

    std::function<void(const std::string& pasta)> ao_iniciar_pasta;
    std::function<void()> ao_ler_entrada;
    std::function<void(const std::string& arquivo)> ao_encontrar;
    std::function<void(const std::string& arquivo)> ao_pular;

    // Runs the search to its end; returns false at once if a search is already running.
    // A folder whose listing is refused counts as empty; any other listing error ends the
    // search quietly. Symbolic links to folders are not followed.
    bool executar();

    // Makes a running search stop at the next entry (callable from the callbacks).
    void abortar() { abortada_ = true; }
    bool em_execucao() const { return rodando_; }

  private:
    std::atomic<bool> abortada_{false};
    bool rodando_ = false;
};

}  // namespace qlmr
