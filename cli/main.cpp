// qlmr: the batch work of Quilmaro Profissional without a window.
#include <exception>
#include <iostream>

#include "cli/erro_uso.h"
#include "cli/qlmr.h"
#include "platform/recuperacao_diarios.h"

int main(int argc, char** argv) {
    try {
        // Pages whose in-place write was cut short go back to what they were first.
        for (const std::string& aviso : qlmr::recuperar_diarios())
            std::cerr << "qlmr: " << aviso << '\n';
        return qlmr::cli::executar_qlmr({argv + 1, argv + argc}, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "qlmr: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "qlmr: unknown error\n";
    }
    return qlmr::cli::saida_falha;
}
