// The dialog commands reached from the main window's menus, tool bar and keys.
#include <QClipboard>
#include <QDesktopServices>
#include <QtTest>
#include <memory>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "engine/css_barra.h"
#include "platform/ajustes_programa.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_config.h"
#include "ui/formularios/frm_paginashtml.h"
#include "ui/formularios/frm_sobre.h"
#include "ui/programa.h"

using namespace qlmr;

// Stands in for the desktop: records what it was asked to open.
class TAreaDeTrabalhoFalsa : public QObject {
    Q_OBJECT
  public:
    // URLs in the order they were requested; init clears it before each test.
    QList<QUrl> abertos;
  public slots:
    // Must stay a slot, because QDesktopServices::setUrlHandler invokes it by the name "abrir".
    void abrir(const QUrl& endereco) { abertos << endereco; }
};

// One window is shared by all tests. It is created in initTestCase, and init resets its state
// before each test.
class tst_comandos_dialogos : public QObject {
    Q_OBJECT

  private slots:
    // The XDG folders and QLMR_SEM_DIALOGOS are set before criar_programa, so the window's
    // configuration and data go to temporary folders. The URL handlers route http and file
    // openings into area instead of the desktop.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config.caminho().string().c_str());
        qputenv("XDG_DATA_HOME", dados.caminho().string().c_str());
        qputenv("QLMR_SEM_DIALOGOS", "1");
        QDesktopServices::setUrlHandler("http", &area, "abrir");
        QDesktopServices::setUrlHandler("file", &area, "abrir");
        janela = criar_programa();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    // The handlers are removed so that QDesktopServices stops pointing at area, which dies with
    // this object.
    void cleanupTestCase() {
        janela.reset();
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("file");
    }
    // Before each test, drains pending messages, turns upgrade off and runs limpar_config, so the
    // colour fields start empty.
    void init() {
        area.abertos.clear();
        dialogos::mensagens_mostradas();
        janela->painel().upgrade->setChecked(false);
        janela->executar_acao("limpar_config");
    }

    // Creating the window already wrote the user configuration, and the editor background starts
    // at the palette's Base colour.
    void opcoes_guardadas_ao_criar_a_janela() {
        QVERIFY(!teste::ler(caminho_config_usuario()).empty());
        QCOMPARE(janela->editor().cor_fundo(), QApplication::palette().color(QPalette::Base));
    }

    // The primed Options dialog sets cor_01 to 0x0000FF00 and is accepted. The editor then shows
    // that colour as Qt::green, and the global form_config is cleared once the dialog closes.
    void opcoes_do_menu_recolorem_o_editor() {
        dialogos::proximo_modal([](QDialog& d) {
            static_cast<Tform_config&>(d).cor_01->definir_cor(0x0000FF00);
            return QDialog::Accepted;
        });
        QVERIFY(janela->executar_acao("config"));
        QCOMPARE(janela->editor().cor_fundo(), QColor(Qt::green));
        QCOMPARE(form_config, nullptr);
    }

    // The primed handler answers -1 unless the dialog is the global form_paginashtml. Otherwise it
    // searches the temporary folder, checks its only file, refreshes the actions and starts the
    // batch. The written page must take slot 0 from the main window and leave the track colour
    // empty, because the window's other slots are empty.
    void multiplas_paginas_usa_os_codigos_da_janela() {
        teste::TPastaTemporaria paginas;
        teste::gravar(paginas / "a.htm", "<html></html>\r\n");
        janela->painel().campos_cor[0]->setText("#00FF00");
        dialogos::proximo_modal([&](QDialog& d) {
            auto& lote = static_cast<Tform_paginashtml&>(d);
            if (form_paginashtml != &lote) return -1;
            lote.pesquisar->setText(QString::fromStdString(paginas.caminho().string()));
            lote.iniciar_buscaExecute();
            lote.lista_arquivos->item(0)->setCheckState(Qt::Checked);
            lote.lista_acoes->atualizar_acoes();
            lote.bt_iniciar->click();
            return 0;
        });
        QVERIFY(janela->executar_acao("multiplospaginas"));
        QVERIFY(dialogos::respostas_consumidas());
        QCOMPARE(form_paginashtml, nullptr);
        const std::string escrita = teste::ler(paginas / "a.htm");
        QVERIFY(escrita.find("scrollbar-face-color:#00FF00;") != std::string::npos);
        QVERIFY(escrita.find("scrollbar-track-color:;") != std::string::npos);
    }

    void copiar_css_moderno_segue_a_regra_de_inserir() {
        QApplication::clipboard()->clear();
        // With all fields empty after init, copiar_css reports failure.
        QVERIFY(!janela->executar_acao("copiar_css"));
        janela->painel().campos_cor[0]->setText("#123456");
        janela->painel().campos_cor[6]->setText("#ABCDEF");
        QVERIFY(janela->executar_acao("copiar_css"));
        // The clipboard holds exactly css_moderno of the window's colours. Slots 0 and 6 supply
        // the two scrollbar-color values.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(css_moderno(janela->painel().cores())));
        QVERIFY(QApplication::clipboard()->text().contains("scrollbar-color: #123456 #ABCDEF"));
    }

    void sobre_web_site_e_ajuda() {
        dialogos::proximo_modal(
            [](QDialog& d) { return form_sobre == &static_cast<Tform_sobre&>(d) ? 0 : -1; });
        janela->item("Sobre1")->trigger();
        QVERIFY(dialogos::respostas_consumidas());
        QCOMPARE(form_sobre, nullptr);

        janela->item("WebSite1")->trigger();
        QCOMPARE(area.abertos,
                 QList<QUrl>{QUrl(QStringLiteral("http://") + ajustes::site_fabricante)});

        // The help beside the program, from the menu, the tool button and F1.
        const QString ajuda = QCoreApplication::applicationDirPath() + "/ajuda_qlmr.html";
        teste::gravar(ajuda.toStdString(), "<html>ajuda</html>");
        area.abertos.clear();
        janela->item("Ajuda2")->trigger();
        janela->item("ToolButton8")->trigger();
        // Activated so that F1 reaches this window.
        janela->activateWindow();
        QTest::keyClick(janela.get(), Qt::Key_F1);
        QFile::remove(ajuda);
        // The menu item, the tool button and F1 each open the same local help file, giving three
        // identical URLs.
        QCOMPARE(area.abertos, QList<QUrl>(3, QUrl::fromLocalFile(ajuda)));
    }

  private:
    // Temporary folders for XDG_CONFIG_HOME and XDG_DATA_HOME, kept for the whole run.
    teste::TPastaTemporaria config, dados;
    TAreaDeTrabalhoFalsa area;
    std::unique_ptr<Tform_principal> janela;
};

QTEST_MAIN(tst_comandos_dialogos)
#include "tst_comandos_dialogos.moc"
