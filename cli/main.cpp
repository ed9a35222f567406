// qlmr: the batch work of Quilmaro Profissional without a window.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/erro_uso.h"
#include "cli/linha_comando.h"

int main(int argc, char** argv) {
    using namespace qlmr::cli;
    TLinhaComando linha;
    try {
        linha.app.parse(argc, argv);
        return linha.executar();
    } catch (const CLI::ParseError& e) {
        const int codigo = linha.app.exit(e);
        return codigo == 0 ? saida_ok : saida_uso;
    } catch (const erro_uso& e) {
        std::cerr << "qlmr: " << e.what() << "\nRun with --help for more information.\n";
        return saida_uso;
    } catch (const std::exception& e) {
        std::cerr << "qlmr: " << e.what() << '\n';
        return saida_falha;
    }
}
