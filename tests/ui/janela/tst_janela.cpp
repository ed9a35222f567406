// The main window driven as a user drives it: start-up, views, the page chooser, following
// links in the preview, saving the source by hand, closing, and an error reaching the report.
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "resources/compressor.h"
#include "ui/base/aplicacao.h"
#include "ui/base/dialogos.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// Bytes of the compressor's first item: the default page must hold exactly these after start-up, a
// cancelled choice, another choice and closing.
std::string carregada() { return conteudo_item(compressor().at(0)); }

}  // namespace

// One window serves every slot; init brings back the default page and empties the reports.
class TTesteJanela : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void inicio_mostra_a_pagina_padrao();
    void acoes_em_ordem_com_atalhos();
    void barra_de_ferramentas_com_dicas();
    void abas_e_menu_visualizacao_data();
    void abas_e_menu_visualizacao();
    void escolha_cancelada_na_padrao_a_reescreve();
    void escolher_outra_pagina_limpa_a_padrao();
    void mesma_pagina_so_recarrega_se_escrita_de_outro_modo();
    void endereco_de_navegacao_data();
    void endereco_de_navegacao();
    void link_local_muda_a_pagina_e_endereco_web_nao();
    void selecionar_tudo_segue_o_texto_data();
    void selecionar_tudo_segue_o_texto();
    void salvar_fonte_grava_os_bytes_e_fica_habilitado();
    void salvar_como_reoferece_o_ultimo_arquivo();
    void erro_ao_abrir_pagina_chega_ao_relatorio();
    void fechar_restaura_a_pagina_padrao();
    void cleanupTestCase();

  private:
    void escolher(const QString& caminho);
    QString caminho(const std::string& nome) { return QString::fromStdString(pasta_ / nome); }

    teste::TPastaTemporaria pasta_, config_, dados_;
    std::unique_ptr<Tform_principal> janela_;
    // Texts the application handler receives; initTestCase installs the handler and
    // cleanupTestCase removes it.
    QStringList relatos_;
};

void TTesteJanela::initTestCase() {
    qputenv("XDG_CONFIG_HOME", config_.caminho().string().c_str());
    qputenv("XDG_DATA_HOME", dados_.caminho().string().c_str());
    qputenv("QLMR_SEM_DIALOGOS", "1");
    // Every error the application hands on is collected here, for
    // erro_ao_abrir_pagina_chega_ao_relatorio.
    TAplicacao::definir_tratador([this](const QString& texto, quintptr) { relatos_ << texto; });
    // Removed before the window is made, so the start-up slot checks a default page the program
    // has written itself.
    QFile::remove(Tform_principal::pasta_programa() + nome_pagina_padrao);
    janela_ = criar_programa();
    janela_->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela_.get()));
}

void TTesteJanela::init() {
    janela_->mostrar_pagina_padrao();
    relatos_.clear();
}

// The path answers the next file dialog, which the browse click opens; the slots pass an empty
// path to cancel.
void TTesteJanela::escolher(const QString& caminho) {
    dialogos::proximo_arquivo(caminho);
    QTest::mouseClick(janela_->seletor().botao_procurar, Qt::LeftButton);
}

void TTesteJanela::inicio_mostra_a_pagina_padrao() {
    Tform_principal& j = *janela_;
    // The default page is _blank.html in the program folder, and the chooser starts on it.
    QCOMPARE(j.pagina_padrao(), Tform_principal::pasta_programa() + "_blank.html");
    QCOMPARE(j.seletor().text(), j.pagina_padrao());
    QCOMPARE(teste::ler(j.pagina_padrao().toStdString()), carregada());
    // The editor shows the same bytes split into lines by ler_texto_pagina.
    QCOMPARE(j.editor().linhas(), ler_texto_pagina(QByteArray::fromStdString(carregada())).linhas);
    QTRY_COMPARE(j.previa().url(), QUrl::fromLocalFile(j.pagina_padrao()));
    QCOMPARE(j.windowTitle(), QString("Quilmaro Profissional 1.0a"));
    QCOMPARE(j.painel_estado(0), QString("Quilmaro Profissional 1.0a"));
    QCOMPARE(j.painel_estado(1), QString());
    QCOMPARE(j.abas().currentIndex(), 0);
    QCOMPARE(j.abas().tabText(0), QString("Visualização HTML"));
    QVERIFY(j.item("VisualizaoHTML1")->isChecked());
    QVERIFY(!j.item("CdigoFonte1")->isChecked());
    QVERIFY(j.arquivo_estilo().isEmpty());
    const QSize tela = j.screen()->geometry().size(), quadro = j.frameGeometry().size();
    // Centred on the screen by the frame size: e.g. a 1920x1080 screen and an 800x600 frame give
    // (560, 240).
    QCOMPARE(j.pos(),
             QPoint((tela.width() - quadro.width()) / 2, (tela.height() - quadro.height()) / 2));
}

void TTesteJanela::acoes_em_ordem_com_atalhos() {
    QStringList nomes;
    for (QAction* a : janela_->acoes().acoes()) nomes << a->objectName();
    // The order of acoes() is checked name by name, so a new action must take its place in this
    // list too.
    QCOMPARE(nomes,
             (QStringList{"restaurar",     "inserir",          "limpar_config",  "salvar_como",
                          "abrir",         "salvar",           "novo",           "parametro_abrir",
                          "limpar_lista",  "centralizar_form", "edit_copiar",    "edit_recortar",
                          "edit_colar",    "edit_selectall",   "edit_salvar",    "edit_salvarcomo",
                          "edit_excluir",  "multiplospaginas", "config",         "verificar_cores",
                          "inserir_opcao", "copiar_css",       "formato_moderno"}));
    // salvar has an explicitly empty shortcut, while Ctrl+S belongs to salvar_como.
    const std::pair<const char*, QKeySequence> atalhos[] = {
        {"novo", QKeySequence("Ctrl+N")},
        {"abrir", QKeySequence("Ctrl+O")},
        {"salvar_como", QKeySequence("Ctrl+S")},
        {"salvar", QKeySequence()},
        {"VisualizaoBroswerIE1", QKeySequence("F12")},
        {"Ajuda2", QKeySequence("F1")},
    };
    // findChild searches the whole window, so actions outside acoes(), such as
    // VisualizaoBroswerIE1 and Ajuda2, are found too.
    for (const auto& [nome, atalho] : atalhos)
        QCOMPARE(janela_->findChild<QAction*>(nome)->shortcut(), atalho);
}

void TTesteJanela::barra_de_ferramentas_com_dicas() {
    QStringList botoes;
    for (QAction* a : janela_->findChild<QToolBar*>("barra_ferramentas")->actions()) {
        // Separators have no button and are left out.
        if (a->isSeparator()) continue;
        QWidget* botao = janela_->findChild<QToolBar*>("barra_ferramentas")->widgetForAction(a);
        // Each entry pairs the button's object name with its action's tooltip, in toolbar order.
        botoes << botao->objectName() + "|" + a->toolTip();
    }
    QCOMPARE(botoes,
             (QStringList{"b_novo|Novo", "b_abrir|Abrir Estilos", "b_salvar|Salvar Estilos",
                          "ToolButton1|Inserir / Restaurar Múltiplas Páginas",
                          "ToolButton2|Inserir Estilo de Cores", "ToolButton3|Restaurar Página",
                          "ToolButton4|Limpar Campos", "ToolButton7|Visualizar Internet Explorer",
                          "ToolButton8|Ajuda", "bot_sair|Sair"}));
}

void TTesteJanela::abas_e_menu_visualizacao_data() {
    QTest::addColumn<QString>("passo");
    QTest::addColumn<int>("aba");
    QTest::newRow("clique na aba do editor") << "aba 1" << 1;
    QTest::newRow("clique na aba da visualizacao") << "aba 0" << 0;
    QTest::newRow("menu Editor Codigo Fonte") << "CdigoFonte1" << 1;
    QTest::newRow("menu Visualizacao HTML") << "VisualizaoHTML1" << 0;
}

void TTesteJanela::abas_e_menu_visualizacao() {
    QFETCH(QString, passo);
    QFETCH(int, aba);
    Tform_principal& j = *janela_;
    // Starts on the other tab, so each step must really change it: for the "aba 1" row the slot
    // starts at 0.
    j.abas().setCurrentIndex(1 - aba);
    // "aba N" rows click the centre of tab N in the bar; the other rows trigger the menu action of
    // that name.
    if (passo.startsWith("aba")) {
        QTabBar* abas = j.abas().tabBar();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(aba).center());
    } else {
        j.findChild<QAction*>(passo)->trigger();
    }
    QCOMPARE(j.abas().currentIndex(), aba);
    // The View menu's check marks follow the tab, however it was changed.
    QCOMPARE(j.item("VisualizaoHTML1")->isChecked(), aba == 0);
    QCOMPARE(j.item("CdigoFonte1")->isChecked(), aba == 1);
}

void TTesteJanela::escolha_cancelada_na_padrao_a_reescreve() {
    Tform_principal& j = *janela_;
    // The default page is spoiled first, so the check shows that a cancelled choice writes it back
    // in full.
    teste::gravar(j.pagina_padrao().toStdString(), "estragada");
    escolher("");
    QCOMPARE(teste::ler(j.pagina_padrao().toStdString()), carregada());
    QCOMPARE(j.seletor().text(), j.pagina_padrao());
    const auto dialogo = dialogos::ultimo_dialogo_arquivo();
    QVERIFY(dialogo);
    QCOMPARE(dialogo->filtro, QString("Arquivos HTML'S (*.htm *.html)"));
    QCOMPARE(dialogo->modo, QFileDialog::ExistingFile);
    // The dialog opens on the current default page, for existing HTML files only.
    QCOMPARE(dialogo->arquivo_selecionado, j.pagina_padrao());
}

void TTesteJanela::escolher_outra_pagina_limpa_a_padrao() {
    Tform_principal& j = *janela_;
    // Styles are written into the default page; choosing another page must take them out again.
    gerar_estilos(j.pagina_padrao().toStdString(), {"#FF0000"});
    teste::gravar(pasta_ / "a.html", "<p>a</p>\n");
    escolher(caminho("a.html"));
    QCOMPARE(j.seletor().text(), caminho("a.html"));
    // The file ends with a newline, so the editor shows a last empty line.
    QCOMPARE(j.editor().linhas(), (QStringList{"<p>a</p>", ""}));
    QCOMPARE(teste::ler(j.pagina_padrao().toStdString()), carregada());
    QTRY_COMPARE(j.previa().url(), QUrl::fromLocalFile(caminho("a.html")));
}

void TTesteJanela::mesma_pagina_so_recarrega_se_escrita_de_outro_modo() {
    Tform_principal& j = *janela_;
    teste::gravar(pasta_ / "b.html", "b\n");
    // Names differing only in case: on a case-sensitive file system these are two files.
    teste::gravar(pasta_ / "B.html", "B maiusculo\n");
    escolher(caminho("b.html"));
    j.editor().setPlainText("editado");
    j.editor().definir_modificado(true);
    // The same path again keeps the typed text and its modified flag: nothing is reloaded.
    escolher(caminho("b.html"));
    QCOMPARE(j.editor().linhas(), QStringList{"editado"});
    QVERIFY(j.editor().modificado());
    // Another page would replace the typed text: the user is asked first.
    dialogos::proxima_resposta(dialogos::TRespostaAlteracao::descartar);
    // The path differing in case counts as another page, so the queued answer discards the typed
    // text.
    escolher(caminho("B.html"));
    QCOMPARE(j.editor().linhas(), (QStringList{"B maiusculo", ""}));
    QVERIFY(!j.editor().modificado());
}

void TTesteJanela::endereco_de_navegacao_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("texto");
    // File URLs become local paths, with %20 decoded and the fragment dropped; web addresses come
    // back unchanged.
    QTest::newRow("arquivo") << QUrl("file:///tmp/a%20b.html") << "/tmp/a b.html";
    QTest::newRow("arquivo com ancora") << QUrl("file:///tmp/c.html#topo") << "/tmp/c.html";
    QTest::newRow("web") << QUrl("http://example.org/x.html") << "http://example.org/x.html";
}

void TTesteJanela::endereco_de_navegacao() {
    QFETCH(QUrl, url);
    QFETCH(QString, texto);
    QCOMPARE(endereco_navegacao(url), texto);
}

void TTesteJanela::link_local_muda_a_pagina_e_endereco_web_nao() {
    Tform_principal& j = *janela_;
    teste::gravar(pasta_ / "c.html", "<a href='d.html'>d</a>\n");
    teste::gravar(pasta_ / "d.html", "<p>d</p>\n");
    escolher(caminho("c.html"));
    QTRY_COMPARE(j.previa().url(), QUrl::fromLocalFile(caminho("c.html")));
    // Records each navigation the preview asks about, with the address as first argument.
    QSignalSpy navegacoes(&j.previa(), &TPrevia::antes_navegar);
    j.previa().page()->runJavaScript("document.querySelector('a').click()");
    // Following a local link moves the chooser to the target page while the editor keeps the
    // source of c.html.
    QTRY_COMPARE(j.seletor().text(), caminho("d.html"));
    QCOMPARE(j.editor().linhas(), (QStringList{"<a href='d.html'>d</a>", ""}));
    // Saving the source now writes the page it came from, not the one the link led to.
    j.editor().moveCursor(QTextCursor::End);
    j.editor().insertPlainText("<p>c</p>");
    // Saving reloads the preview; the spy is made first so the finished load is not missed.
    QSignalSpy carregou(&j.previa(), &QWebEngineView::loadFinished);
    QVERIFY(j.executar_acao("edit_salvar"));
    QVERIFY(carregou.wait(30000));
    // The typed line follows the last newline, and no newline is added at the end.
    QCOMPARE(teste::ler(pasta_ / "c.html"), std::string("<a href='d.html'>d</a>\n<p>c</p>"));
    QCOMPARE(teste::ler(pasta_ / "d.html"), std::string("<p>d</p>\n"));
    // True once any recorded navigation asked for the web address.
    const auto pediu_web = [&] {
        for (const QList<QVariant>& pedido : navegacoes)
            if (pedido.value(0).toString() == "http://qlmr.invalid/pagina.html") return true;
        return false;
    };
    // A script sent while the reloaded page is still settling can be lost with its document:
    // sent again until the preview is asked to go.
    for (int vez = 0; vez < 20 && !pediu_web(); ++vez) {
        j.previa().page()->runJavaScript("location.href = 'http://qlmr.invalid/pagina.html'");
        if (QTest::qWaitFor(pediu_web, 1500)) break;
    }
    QVERIFY(pediu_web());
    // A web address leaves the chooser on d.html.
    QCOMPARE(j.seletor().text(), caminho("d.html"));
}

void TTesteJanela::selecionar_tudo_segue_o_texto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("habilitada");
    QTest::newRow("sem linhas") << "" << false;
    // A lone newline makes two empty lines and is enough to enable Select All; an empty editor is
    // not.
    QTest::newRow("duas linhas vazias") << "\n" << true;
    QTest::newRow("uma letra") << "x" << true;
}

void TTesteJanela::selecionar_tudo_segue_o_texto() {
    QFETCH(QString, texto);
    QFETCH(bool, habilitada);
    janela_->editor().setPlainText(texto);
    // Action states are recomputed explicitly after the text is set.
    janela_->atualizar_acoes();
    QCOMPARE(janela_->acao("edit_selectall")->isEnabled(), habilitada);
}

void TTesteJanela::salvar_fonte_grava_os_bytes_e_fica_habilitado() {
    Tform_principal& j = *janela_;
    // CR-only line ends, to check that saving writes the bytes back as they were.
    teste::gravar(pasta_ / "e.html", "um\rdois\r");
    escolher(caminho("e.html"));
    // Saving an unchanged source does nothing and reports false.
    QVERIFY(!j.executar_acao("edit_salvar"));
    j.editor().moveCursor(QTextCursor::Start);
    j.editor().setFocus();
    QTest::keyClicks(&j.editor(), "X");
    QVERIFY(j.executar_acao("edit_salvar"));
    // The typed X goes in front and the CR line ends survive.
    QCOMPARE(teste::ler(pasta_ / "e.html"), std::string("Xum\rdois\r"));
    j.atualizar_acoes();
    // The save action stays enabled after saving.
    QVERIFY(j.acao("edit_salvar")->isEnabled());
}

void TTesteJanela::salvar_como_reoferece_o_ultimo_arquivo() {
    Tform_principal& j = *janela_;
    teste::gravar(pasta_ / "f.html", "f\n");
    escolher(caminho("f.html"));
    // Given without a suffix, the name is written as copia.html through the dialog's default
    // suffix.
    dialogos::proximo_arquivo(caminho("copia"));
    QVERIFY(j.executar_acao("edit_salvarcomo"));
    QCOMPARE(teste::ler(pasta_ / "copia.html"), std::string("f\n"));
    // Save As writes a copy; the chooser stays on the page that was open.
    QCOMPARE(j.seletor().text(), caminho("f.html"));
    auto dialogo = dialogos::ultimo_dialogo_arquivo();
    QCOMPARE(dialogo->filtro, QString("Arquivo HTML (*.html)"));
    QCOMPARE(dialogo->sufixo_padrao, QString("html"));
    dialogos::proximo_arquivo("");
    QVERIFY(j.executar_acao("edit_salvarcomo"));
    dialogo = dialogos::ultimo_dialogo_arquivo();
    // The next Save As dialog preselects the last file written, in its folder.
    QCOMPARE(dialogo->arquivo_selecionado, caminho("copia.html"));
    QCOMPARE(dialogo->pasta, QString::fromStdString(pasta_.caminho().string()));
}

void TTesteJanela::erro_ao_abrir_pagina_chega_ao_relatorio() {
    escolher(caminho("nao_existe.html"));
    // Exactly one report, naming the file; the chooser keeps the path that failed.
    QCOMPARE(relatos_.size(), 1);
    QVERIFY(relatos_[0].startsWith("Cannot open file \"" + caminho("nao_existe.html") + "\""));
    QCOMPARE(janela_->seletor().text(), caminho("nao_existe.html"));
}

void TTesteJanela::fechar_restaura_a_pagina_padrao() {
    Tform_principal& j = *janela_;
    gerar_estilos(j.pagina_padrao().toStdString(), {"#00FF00"});
    // Closing writes the default page back to its loaded bytes, dropping the styles.
    QVERIFY(j.close());
    QCOMPARE(teste::ler(j.pagina_padrao().toStdString()), carregada());
}

void TTesteJanela::cleanupTestCase() {
    janela_.reset();
    // The handler captures this, so it is cleared before the test object goes away.
    TAplicacao::definir_tratador({});
}

int main(int argc, char** argv) {
    // Without the prepared environment the test exits with 1 before any application is made.
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTesteJanela teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_janela.moc"
