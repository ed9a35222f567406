// Takes the picture of the window that the carried screen.gif is made from: the source editor
// open on the default page with colours written into it. Runs only when QLMR_FIGURA names the
// PNG to write (scripts/figura-da-janela.sh does that under Xvfb).
#include <QTest>

#include "comum/pasta_temporaria.h"
#include "ui/base/aplicacao.h"
#include "ui/programa.h"

using namespace qlmr;

class TFigura : public QObject {
    Q_OBJECT
  private slots:
    void janela_com_o_editor_aberto();

  private:
    teste::TPastaTemporaria config_;
};

void TFigura::janela_com_o_editor_aberto() {
    const QString destino = qEnvironmentVariable("QLMR_FIGURA");
    if (destino.isEmpty()) QSKIP("set QLMR_FIGURA to the PNG to write");
    qputenv("XDG_CONFIG_HOME", config_.caminho().string().c_str());
    qputenv("XDG_DATA_HOME", config_.caminho().string().c_str());
    auto programa = criar_programa();
    Tform_principal& janela = *programa;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const char* cores[] = {"#6699CC", "#FFFFFF", "#C0D8F0", "#003366",
                           "#336699", "#FFFFFF", "#E6EEF7"};
    for (int i = 0; i < total_slots; ++i) {
        janela.painel().campos_cor[i]->setFocus();
        QTest::keyClicks(janela.painel().campos_cor[i], cores[i]);
    }
    janela.item("CdigoFonte1")->trigger();
    janela.editor().moveCursor(QTextCursor::End);
    QTest::qWait(1500);
    QVERIFY(janela.grab().save(destino));
    janela.close();
}

int main(int argc, char** argv) {
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TFigura figura;
    return QTest::qExec(&figura, argc, argv);
}

#include "figura_janela.moc"
