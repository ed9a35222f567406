#pragma once
// The five commands of qlmr. Each writes only to the streams it is given and returns the exit
// status; a bad command line throws erro_uso.
#include <iosfwd>
#include <string>
#include <vector>

namespace qlmr::cli {

struct TSaidas {
    std::ostream& saida;
    std::ostream& erros;
};

struct TOpcoesPaginas {
    std::vector<std::string> caminhos;
    bool subpastas = false;
    unsigned trabalhos = 1;
    bool detalhado = false;
    bool moderno = false;  // inserir: the modern format instead of the classic one
    std::string arquivo_estilo;
    std::vector<std::string> codigos;
};

int comando_inserir(const TOpcoesPaginas& opcoes, TSaidas saidas);
int comando_restaurar(const TOpcoesPaginas& opcoes, TSaidas saidas);
int comando_verificar(const TOpcoesPaginas& opcoes, TSaidas saidas);
int comando_estilo(const std::string& arquivo, const std::vector<std::string>& codigos,
                   TSaidas saidas);
int comando_css(const std::string& arquivo_estilo, const std::vector<std::string>& codigos,
                TSaidas saidas);

}  // namespace qlmr::cli
