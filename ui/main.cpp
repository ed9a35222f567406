#include "ui/base/aplicacao.h"
#include "ui/programa.h"

int main(int argc, char** argv) {
    if (!qlmr::preparar_ambiente()) return 1;
    qlmr::TAplicacao aplicacao(argc, argv);
    aplicacao.setApplicationName(QStringLiteral("quilmaro"));
    auto form_principal = qlmr::criar_programa();
    form_principal->show();
    // An error while the window was first shown has already ended the program.
    if (qlmr::TAplicacao::encerrada_por_erro()) return 1;
    return aplicacao.exec();
}
