// Editor options: stored with defaults, shown in the dialog, applied to the source editor.
#include <QApplication>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "comum/pasta_temporaria.h"
#include "estilos/opcoes_editor.h"
#include "platform/nomes_cores.h"
#include "ui/base/cores_sistema.h"
#include "ui/base/dialogos.h"
#include "ui/comandos/comandos_opcoes.h"
#include "ui/editor/editor_codigo.h"
#include "ui/formularios/frm_config.h"

using namespace qlmr;

namespace {

// There are two overloads, one for each attribute enum. Each reads the foreground the highlighter
// currently uses for that attribute.
QColor frente(const TEditorCodigo& editor, TAtributoHtml atributo) {
    return editor.formatacao_principal->formato(atributo).foreground().color();
}
QColor frente(const TEditorCodigo& editor, TAtributoCss atributo) {
    return editor.formatacao_principal->formato(atributo).foreground().color();
}

// Runs `config` with the user doing `escolher` in the open dialog, then OK or Cancel.
void configurar(TEditorCodigo& editor, std::function<void(Tform_config&)> escolher, bool ok) {
    // The answer is queued before configExecute because the dialog opens inside that call.
    // escolher acts on the dialog, and the returned code stands in for OK or Cancel.
    dialogos::proximo_modal([escolher, ok](QDialog& dialogo) {
        auto& config = static_cast<Tform_config&>(dialogo);
        escolher(config);
        return ok ? QDialog::Accepted : QDialog::Rejected;
    });
    configExecute(nullptr, [&] { inserir_opcaoExecute(editor); });
    // This checks that the queued answer was used, which means the dialog really opened.
    QVERIFY(dialogos::respostas_consumidas());
}

}  // namespace

class tst_config : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a fresh folder, and both XDG variables point at it, so stored options start
    // empty. Assigning to the unique_ptr releases the previous test's folder.
    void init() {
        pasta = std::make_unique<teste::TPastaTemporaria>();
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(pasta->caminho().string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(pasta->caminho().string()));
    }
    // Restores the standard palette in case a test changed the application palette.
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void cores_do_sistema_pelos_papeis_da_paleta() {
        QPalette paleta;
        // These pairs map colour codes to palette roles; the roles receive hues 0, 40, up to 200,
        // so a code mapped to the wrong role shows up as a mismatch.
        const std::pair<TCor, QPalette::ColorRole> casos[] = {
            {clWindow, QPalette::Base},        {clInfoBk, QPalette::ToolTipBase},
            {0xFF00000F, QPalette::Button},    {0xFF000008, QPalette::Text},
            {0xFF00000D, QPalette::Highlight}, {0xFF000017, QPalette::ToolTipText},
        };
        int papel = 0;
        for (const auto& [cor, funcao] : casos)
            paleta.setColor(QPalette::Active, funcao, QColor::fromHsv(papel++ * 40, 200, 200));
        for (const auto& [cor, funcao] : casos)
            QCOMPARE(cor_tela(cor, paleta), paleta.color(QPalette::Active, funcao));
        // A plain colour code keeps red in the low byte: 0x00FF0080 gives red 0x80, green 0x00 and
        // blue 0xFF.
        QCOMPARE(cor_tela(0x00FF0080, paleta), QColor(0x80, 0x00, 0xFF));
        QVERIFY(!cor_tela(clNone, paleta).isValid());
        QVERIFY(!cor_tela(clDefault, paleta).isValid());
    }

    void primeira_partida_mostra_os_padroes() {
        TEditorCodigo editor;
        // This loads the stored options into the editor. On a first start they are the defaults,
        // and the system colours are resolved through the palette.
        verificar_coresExecute(editor);
        const QPalette paleta = QApplication::palette();
        QCOMPARE(editor.cor_fundo(), paleta.color(QPalette::Base));
        QCOMPARE(editor.cor_linha_ativa(), paleta.color(QPalette::ToolTipBase));
        QVERIFY(editor.numeros_linhas());
        QVERIFY(!editor.inicio_zero());
        const std::pair<TAtributoHtml, const char*> html[] = {
            {TAtributoHtml::e_comercial, "#00ff00"},
            {TAtributoHtml::comentario, "#008000"},
            {TAtributoHtml::identificador, "#000000"},
            {TAtributoHtml::palavra_reservada, "#8000ff"},
            {TAtributoHtml::palavra_desconhecida, "#ff0000"},
            {TAtributoHtml::valor, "#a6caf0"},
        };
        for (const auto& [atributo, cor] : html)
            QCOMPARE(frente(editor, atributo).name(), QString(cor));
        QCOMPARE(frente(editor, TAtributoCss::propriedade_indefinida).name(), QString("#000080"));
        QCOMPARE(frente(editor, TAtributoCss::valor_cor).name(), QString("#ff00ff"));
        TArmazemConfig armazem;
        // The stored first colour is still the system code clWindow, not the colour it resolves
        // to.
        QCOMPARE(ler_opcoes(armazem).cores[0], clWindow);
    }

    void dialogo_abre_na_primeira_aba_com_os_valores_guardados() {
        TEditorCodigo editor;
        verificar_coresExecute(editor);
        configurar(
            editor,
            [](Tform_config& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Opções do Editor do Código Fonte"));
                QCOMPARE(d.selecionador->currentIndex(), 0);
                QCOMPARE(d.pagelista->currentWidget(), d.page_01);
                QCOMPARE(d.cor_01->cor(), clWindow);
                // The stored 0x00F0CAA6 is "#a6caf0" with its bytes in the low-byte-red order
                // shown above.
                QCOMPARE(d.est[5]->cor(), TCor{0x00F0CAA6});
                QVERIFY(d.nlinhas->isChecked());
                QVERIFY(!d.inzero->isChecked());
                d.selecionador->setCurrentIndex(1);
                QCOMPARE(d.pagelista->currentWidget(), d.page_02);
            },
            false);
    }

    void ok_aplica_na_hora_e_guarda() {
        TEditorCodigo editor;
        verificar_coresExecute(editor);
        // The colour queued here is returned by the next colour picker, which escolher_outra_cor
        // opens.
        dialogos::proxima_cor(QColor(0x12, 0x34, 0x56));
        configurar(
            editor,
            [](Tform_config& d) {
                // In the low-byte-red order 0x000000FF is pure red, which is checked just below as
                // Qt::red.
                d.cor_01->definir_cor(0x000000FF);
                d.est[1]->escolher_outra_cor();
                d.nlinhas->setChecked(false);
                d.inzero->setChecked(true);
            },
            true);
        QCOMPARE(editor.cor_fundo(), QColor(Qt::red));
        QCOMPARE(frente(editor, TAtributoHtml::comentario), QColor(0x12, 0x34, 0x56));
        QVERIFY(!editor.numeros_linhas());
        QVERIFY(editor.inicio_zero());

        // A second editor that reads the stored options stands in for the next start of the
        // program.
        TEditorCodigo proxima_partida;
        verificar_coresExecute(proxima_partida);
        QCOMPARE(proxima_partida.cor_fundo(), QColor(Qt::red));
        QCOMPARE(frente(proxima_partida, TAtributoHtml::comentario), QColor(0x12, 0x34, 0x56));
        QVERIFY(!proxima_partida.numeros_linhas());
        TArmazemConfig armazem;
        QCOMPARE(ler_opcoes(armazem).cores[0], TCor{0x000000FF});
    }

    void cancelar_nao_muda_nada() {
        TEditorCodigo editor;
        verificar_coresExecute(editor);
        // The configuration file's bytes are kept so that the cancelled dialog can be shown to
        // have written nothing.
        const std::string antes = teste::ler(caminho_config_usuario());
        const QColor fundo = editor.cor_fundo();
        configurar(
            editor,
            [](Tform_config& d) {
                d.cor_01->definir_cor(0x000000FF);
                d.nlinhas->setChecked(false);
            },
            false);
        QCOMPARE(teste::ler(caminho_config_usuario()), antes);
        QCOMPARE(editor.cor_fundo(), fundo);
        QVERIFY(editor.numeros_linhas());
        // Reopening the dialog still shows clWindow, so the cancelled choice was not kept
        // anywhere.
        configurar(
            editor, [](Tform_config& d) { QCOMPARE(d.cor_01->cor(), clWindow); }, false);
    }

    void cor_do_sistema_segue_a_area_de_trabalho() {
        TEditorCodigo editor;
        verificar_coresExecute(editor);
        QPalette outra = QApplication::palette();
        outra.setColor(QPalette::Base, QColor(10, 200, 30));
        QApplication::setPalette(outra);
        // The editor picks up the palette change through an event, so the comparison is retried
        // until it passes.
        QTRY_COMPARE(editor.cor_fundo(), QColor(10, 200, 30));
    }

  private:
    // The fixture owns the temporary folder, and init() replaces it before each test.
    std::unique_ptr<teste::TPastaTemporaria> pasta;
};

QTEST_MAIN(tst_config)
#include "tst_config.moc"
