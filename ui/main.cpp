#include "ui/aplicacao.h"
#include "ui/frm_principal.h"

int main(int argc, char** argv) {
    if (!qlmr::preparar_ambiente()) return 1;
    qlmr::TAplicacao aplicacao(argc, argv);
    aplicacao.setApplicationName(QStringLiteral("quilmaro"));
    qlmr::Tform_principal form_principal;
    form_principal.show();
    // An error while the window was first shown has already ended the program.
    if (qlmr::TAplicacao::encerrada_por_erro()) return 1;
    return aplicacao.exec();
}
