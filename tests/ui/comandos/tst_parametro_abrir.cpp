// Starting the program with a style file as its first argument, given relative to the folder it
// was started from, as a user types it in a shell.
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <memory>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "estilos/arquivo_estilo.h"
#include "ui/base/dialogos.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// The fourth colour is the short text "#12" and the third is empty; the test expects both back
// exactly as written, in the colour fields and in the default page.
const TCoresBarra cores_do_arquivo{"#112233", "#445566", "",       "#12",
                                   "#778899", "#AABBCC", "#DDEEFF"};

}  // namespace

class TesteParametroAbrir : public QObject {
    Q_OBJECT
  public:
    // arquivo_ is the absolute path that the relative command-line argument should resolve to; the
    // title, the status bar and the reopen menu are checked against it.
    explicit TesteParametroAbrir(QString arquivo) : arquivo_(std::move(arquivo)) {}

  private slots:
    void abre_o_estilo_na_pagina_padrao() {
        auto programa = criar_programa();
        Tform_principal& janela = *programa;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Every colour field must show the file's text unchanged, including the empty one, so
        // nothing is padded or filled with a default on the way in.
        for (int i = 0; i < total_slots; ++i)
            QCOMPARE(janela.painel().campos_cor[i]->text().toStdString(), cores_do_arquivo[i]);
        QCOMPARE(janela.arquivo_estilo(), arquivo_);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Quilmaro Profissional 1.0a - estilo.qlr"));
        QVERIFY(janela.painel_estado(1).startsWith("Nome do Arquivo: estilo.qlr  -  Tamanho: "));
        // The opened file becomes the first reopen entry, with accelerator "&1" and its absolute
        // path rather than the name typed on the command line.
        QCOMPARE(janela.menu_reabrir().actions().first()->text(), "&1 " + arquivo_);
        QVERIFY(janela.painel().previa_ativa);
        QCOMPARE(janela.pagina_atual(), janela.pagina_padrao());
        const std::string pagina = teste::ler(janela.pagina_padrao().toStdString());
        QVERIFY(pagina.find("scrollbar-face-color:#112233;") != std::string::npos);
        // The short value reaches the generated page as stored; it is not expanded or rejected.
        QVERIFY(pagina.find("scrollbar-darkshadow-color:#12;") != std::string::npos);
    }

  private:
    QString arquivo_;
};

int main(int argc, char** argv) {
    teste::TPastaTemporaria pasta;
    // The variables are set before QApplication exists, so configuration and data land in the
    // temporary folder and no earlier user settings are read.
    setenv("XDG_CONFIG_HOME", (pasta / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (pasta / "dados").c_str(), 1);
    setenv("QLMR_SEM_DIALOGOS", "1", 1);
    TArmazemConfig ini;
    // The style file is written first, and the working directory is then moved to its folder, so
    // the bare name "estilo.qlr" resolves only against that folder.
    salvar_estilo(ini, pasta / "estilo.qlr", cores_do_arquivo);
    if (::chdir(pasta.caminho().c_str()) != 0) return 1;

    std::string argumento = "estilo.qlr";
    // The argument vector follows the argv convention of the program name, the arguments and a
    // null pointer. QApplication keeps references to total and linha_comando, so both must outlive
    // aplicacao.
    std::vector<char*> linha_comando{argv[0], argumento.data(), nullptr};
    int total = 2;
    QApplication aplicacao(total, linha_comando.data());
    TesteParametroAbrir teste(QString::fromStdString(pasta / "estilo.qlr"));
    // QTest receives the original argv with a count of 1, so it sees no options and never tries to
    // parse the style file name as a test switch.
    return QTest::qExec(&teste, argc > 0 ? 1 : 0, argv);
}

#include "tst_parametro_abrir.moc"
