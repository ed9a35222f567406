// The style file commands, the recent styles submenu and the list kept between runs, driven
// through the real main window with its file dialogs and message boxes primed.
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>

#include "comum/pasta_temporaria.h"
#include "contador_escritas.h"
#include "estilos/arquivo_estilo.h"
#include "platform/armazem_config.h"
#include "ui/base/dialogos.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// A page with no scrollbar block and CRLF line ends.
const char* const pagina_simples = "<html>\r\n<body>texto</body>\r\n</html>\r\n";
// Caption of a window with no style file; a loaded file adds " - " and its name.
const QString titulo = QStringLiteral("Quilmaro Profissional 1.0a");

// Fills all total_slots slots, and QStringList::value gives "" past the end. For example,
// barra({"#111111"}) sets slot 0 and leaves the rest empty.
TCoresBarra barra(const QStringList& codigos) {
    TCoresBarra cores;
    for (int i = 0; i < total_slots; ++i) cores[i] = codigos.value(i).toStdString();
    return cores;
}

// Removes the first "key=" line that follows a newline, including its own line end. For example,
// "\nc_02=X\r\nc_03=Y" becomes "\nc_03=Y". A key that never appears in that form, such as
// "[QLMR_Estilos]", is left alone.
std::string sem_linhas(std::string texto, const QStringList& chaves) {
    for (const QString& chave : chaves) {
        const std::string inicio = "\n" + chave.toStdString() + "=";
        const auto posicao = texto.find(inicio);
        if (posicao == std::string::npos) continue;
        texto.erase(posicao + 1, texto.find('\n', posicao + 1) - posicao);
    }
    return texto;
}

}  // namespace

// Each test gets a new temporary folder, configuration, page, write counter and window from init;
// cleanup closes the window.
class TesteComandosEstilo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::TPastaTemporaria> pasta;
    std::unique_ptr<Tform_principal> janela;
    std::unique_ptr<teste::TContadorEscritas> escritas;
    std::string pagina;

    // The counter is drained after the page is set, so opening the window and choosing the page
    // are not counted as rewrites.
    void abrir_janela() {
        janela = criar_programa();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        janela->seletor().setText(QString::fromStdString(pagina));
        escritas->novas();
    }
    void fechar_janela() { janela.reset(); }

    // Joins a file name onto the test's temporary folder.
    QString caminho(const QString& nome) const {
        return QString::fromStdString(*pasta / nome.toStdString());
    }
    // Writes a style file with salvar_estilo and returns its full path.
    QString estilo(const QString& nome, const QStringList& codigos) const {
        TArmazemConfig ini;
        salvar_estilo(ini, caminho(nome).toStdString(), barra(codigos));
        return caminho(nome);
    }
    QStringList campos() const {
        QStringList textos;
        for (QLineEdit* campo : janela->painel().campos_cor) textos << campo->text();
        return textos;
    }
    // Separators appear as "-", so the list's layout can be compared as plain text.
    QStringList entradas() const {
        QStringList textos;
        for (QAction* item : janela->menu_reabrir().actions())
            textos << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return textos;
    }
    // Reports an action as enabled when acoes().atualizar returns true for it.
    bool habilitada(const char* nome) const {
        return janela->acoes().atualizar(janela->acao(QString::fromLatin1(nome)));
    }
    // Primes the next file dialog answer, then runs the action; an empty answer stands for a
    // cancelled dialog.
    void abrir(const QString& arquivo) {
        dialogos::proximo_arquivo(arquivo);
        QVERIFY(janela->executar_acao(QStringLiteral("abrir")));
    }
    void salvar_como(const QString& arquivo) {
        dialogos::proximo_arquivo(arquivo);
        QVERIFY(janela->executar_acao(QStringLiteral("salvar_como")));
    }
    // A page without a block, so that one preview shows as exactly one replacement of the file
    // (replacing a block lands in two writes).
    void pagina_sem_bloco() {
        teste::gravar(pagina, pagina_simples);
        escritas->novas();
    }
    // The user configuration file as text, used to inspect what was saved between runs.
    std::string loja() const { return teste::ler(caminho_config_usuario()); }

  private slots:
    void initTestCase() { qputenv("QLMR_SEM_DIALOGOS", "1"); }

    // The XDG variables point into the new folder before the window exists. The page is written
    // before the counter starts, so its first write is not counted. Messages raised while the
    // window opens are drained.
    void init() {
        pasta = std::make_unique<teste::TPastaTemporaria>();
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(*pasta / "config"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(*pasta / "dados"));
        pagina = *pasta / "pagina.html";
        teste::gravar(pagina, pagina_simples);
        escritas =
            std::make_unique<teste::TContadorEscritas>(pasta->caminho().string(), "pagina.html");
        abrir_janela();
        dialogos::mensagens_mostradas();
    }
    // The window is closed first, then every answer primed during the test must have been used.
    void cleanup() {
        fechar_janela();
        QVERIFY(dialogos::respostas_consumidas());
    }

    void inicio_sem_argumento() {
        QCOMPARE(campos(), QStringList(7, QString()));
        QVERIFY(janela->painel().previa_ativa);
        QCOMPARE(janela->windowTitle(), titulo);
        QVERIFY(janela->painel_estado(1).isEmpty());
    }

    // Typing both fields leads to exactly one page rewrite.
    void salvar_como_novo_e_abrir() {
        QTest::keyClicks(janela->painel().campos_cor[0], "#FF0000");
        QTest::keyClicks(janela->painel().campos_cor[1], "#12");
        QCOMPARE(escritas->novas(), 1);
        // The program does not make its Estilos folder; the dialog starts there once it exists.
        QDir().mkpath(Tform_principal::pasta_programa() + "Estilos");
        // The answer has no suffix; the dialog's default suffix qlr makes the file meu.qlr.
        dialogos::proximo_arquivo(caminho("meu"));
        janela->item("b_salvar")->trigger();
        const QString arquivo = caminho("meu.qlr");
        QVERIFY(QFile::exists(arquivo));
        // Saving a style never rewrites the page.
        QCOMPARE(escritas->novas(), 0);
        const auto dialogo = dialogos::ultimo_dialogo_arquivo();
        QVERIFY(dialogo);
        QCOMPARE(dialogo->filtro, QStringLiteral("Quilmaro Estilos (*.qlr)"));
        QCOMPARE(dialogo->sufixo_padrao, QStringLiteral("qlr"));
        QCOMPARE(dialogo->pasta, Tform_principal::pasta_programa() + "Estilos");
        QCOMPARE(janela->windowTitle(), titulo + " - meu.qlr");
        QCOMPARE(janela->arquivo_estilo(), arquivo);
        QVERIFY(janela->painel_estado(1).startsWith("Nome do Arquivo: meu.qlr  -  Tamanho: "));
        QCOMPARE(entradas(), (QStringList{"&1 " + arquivo, "-", "&Limpar Lista"}));

        QVERIFY(janela->executar_acao(QStringLiteral("novo")));
        QCOMPARE(janela->windowTitle(), titulo);
        QVERIFY(janela->arquivo_estilo().isEmpty());
        QCOMPARE(campos(), QStringList(7, QString()));
        // After Novo there is no current style file, so Save is disabled.
        QVERIFY(!habilitada("salvar"));
        QVERIFY(janela->painel_estado(1).isEmpty());
        QCOMPARE(janela->pagina_atual(), janela->pagina_padrao());
        QCOMPARE(janela->abas().currentIndex(), 0);
        QVERIFY(janela->painel().previa_ativa);

        // The tool button falls back to Save As, which offers the last file again.
        dialogos::proximo_arquivo(QString());
        // The empty answer cancels the dialog: the caption stays plain, and the dialog was offered
        // the last saved file.
        janela->item("b_salvar")->trigger();
        QCOMPARE(dialogos::ultimo_dialogo_arquivo()->arquivo_selecionado, arquivo);
        QCOMPARE(janela->windowTitle(), titulo);

        // Novo switched to the default page, so the test page is chosen again before opening.
        janela->seletor().setText(QString::fromStdString(pagina));
        pagina_sem_bloco();
        abrir(arquivo);
        QCOMPARE(campos(), (QStringList{"#FF0000", "#12", "", "", "", "", ""}));
        QCOMPARE(escritas->novas(), 1);
        QVERIFY(teste::ler(pagina).find("scrollbar-highlight-color:#12;") != std::string::npos);
        QVERIFY(janela->painel().previa_ativa);
        QCOMPARE(janela->windowTitle(), titulo + " - meu.qlr");
        QVERIFY(janela->painel_estado(1).startsWith("Nome do Arquivo: meu.qlr"));
    }

    // The file starts with another section. Saving must keep that section first and write the
    // style section alongside it.
    void salvar_no_mesmo_arquivo() {
        const QString arquivo = caminho("a.qlr");
        teste::gravar(arquivo.toStdString(), "[Outra]\r\nx=1\r\n");
        QTest::keyClicks(janela->painel().campos_cor[0], "#FF0000");
        salvar_como(arquivo);
        janela->painel().campos_cor[0]->selectAll();
        QTest::keyClicks(janela->painel().campos_cor[0], "#00FF00");
        QVERIFY(janela->executar_acao(QStringLiteral("salvar")));
        QCOMPARE(carregar_estilo(arquivo.toStdString())[0], std::string("#00FF00"));
        QVERIFY(teste::ler(arquivo.toStdString()).starts_with("[Outra]\r\nx=1\r\n"));
        QCOMPARE(janela->windowTitle(), titulo + " - a.qlr");

        // Ctrl+S is Save As even with a current style file.
        dialogos::proximo_arquivo(QString());
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        QTest::keyClick(janela.get(), Qt::Key_S, Qt::ControlModifier);
        // The primed answer was used, so Ctrl+S opened the dialog; cancelling it leaves the
        // current file unchanged.
        QVERIFY(dialogos::respostas_consumidas());
        QCOMPARE(janela->arquivo_estilo(), arquivo);

        // The page source's Save As shares the dialog, and so its last file.
        dialogos::proximo_arquivo(QString());
        QVERIFY(janela->executar_acao(QStringLiteral("edit_salvarcomo")));
        QCOMPARE(dialogos::ultimo_dialogo_arquivo()->arquivo_selecionado, arquivo);
    }

    // Rows: with keys c_02 and c_05 removed, slots 1 and 4 read empty. Without the style section,
    // all seven slots read empty. Short or long codes are read as written. "#GGGGGG" is also read
    // as written, but raises one error message.
    void abrir_arquivos_incompletos_data() {
        QTest::addColumn<QStringList>("gravados");
        QTest::addColumn<QStringList>("sem_chaves");
        QTest::addColumn<QStringList>("lidos");
        QTest::addColumn<int>("mensagens");
        const QStringList todos{"#111111", "#222222", "#333333", "#444444",
                                "#555555", "#666666", "#777777"};
        QTest::newRow("missing keys")
            << todos << QStringList{"c_02", "c_05"}
            << QStringList{"#111111", "", "#333333", "#444444", "", "#666666", "#777777"} << 0;
        QTest::newRow("missing section")
            << todos << QStringList{"[QLMR_Estilos]"} << QStringList(7, QString()) << 0;
        QTest::newRow("incomplete code")
            << QStringList{"#12", "", "#abcdef12"} << QStringList{}
            << QStringList{"#12", "", "#abcdef12", "", "", "", ""} << 0;
        QTest::newRow("7-char non-colour")
            << QStringList{"#111111", "#GGGGGG", "#333333"} << QStringList{}
            << QStringList{"#111111", "#GGGGGG", "#333333", "", "", "", ""} << 1;
    }
    void abrir_arquivos_incompletos() {
        QFETCH(QStringList, gravados);
        QFETCH(QStringList, sem_chaves);
        const QString arquivo = estilo("x.qlr", gravados);
        std::string texto = teste::ler(arquivo.toStdString());
        // Renames the file's first section header to [Outra], so the style section is missing.
        if (sem_chaves.contains("[QLMR_Estilos]")) texto.replace(0, texto.find(']') + 1, "[Outra]");
        teste::gravar(arquivo.toStdString(), sem_linhas(texto, sem_chaves));
        abrir(arquivo);
        QTEST(campos(), "lidos");
        // Counts only messages equal to that exact caption and text.
        QTEST(int(dialogos::mensagens_mostradas().count(
                  "Erro Desconhecido|Ocorreu um erro neste programa !")),
              "mensagens");
        // Each opening rewrites the page exactly once, whatever the file held.
        QCOMPARE(escritas->novas(), 1);
    }

    // A value written by hand without the encoding is read as the plain text it is.
    void valor_escrito_a_mao_lido_como_texto() {
        const QString arquivo = estilo("x.qlr", {"#111111", "#222222", "#333333"});
        std::string texto = teste::ler(arquivo.toStdString());
        // Five is the length of "c_03=". The encoded value up to the '\r' is replaced by the plain
        // text "#FF0000".
        const auto valor = texto.find("c_03=") + 5;
        texto.replace(valor, texto.find('\r', valor) - valor, "#FF0000");
        teste::gravar(arquivo.toStdString(), texto);
        abrir(arquivo);
        QCOMPARE(campos(), (QStringList{"#111111", "#222222", "#FF0000", "", "", "", ""}));
        QVERIFY(dialogos::mensagens_mostradas().isEmpty());
    }

    // Clicking upgrade turns the preview off, yet opening a style still rewrites the page once.
    void abrir_sem_previa_escreve_uma_vez() {
        janela->painel().upgrade->click();
        abrir(estilo("x.qlr", {"#111111", "#222222"}));
        QCOMPARE(escritas->novas(), 1);
        QVERIFY(!janela->painel().previa_ativa);
    }

    // A style of all-empty slots: Inserir is enabled while a style is loaded, and limpar_config is
    // disabled because every field is empty. Inserting writes an empty face colour.
    void inserir_com_estilo_e_campos_vazios() {
        const QString arquivo = estilo("vazio.qlr", {});
        abrir(arquivo);
        QVERIFY(habilitada("inserir"));
        QVERIFY(!habilitada("limpar_config"));
        teste::gravar(pagina, pagina_simples);
        QVERIFY(janela->executar_acao(QStringLiteral("inserir")));
        QVERIFY(teste::ler(pagina).find("scrollbar-face-color:;") != std::string::npos);
    }

    void abrir_cancelado_ou_inexistente_data() {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("no such file") << QStringLiteral("nao_existe.qlr");
    }
    void abrir_cancelado_ou_inexistente() {
        QFETCH(QString, resposta);
        QTest::keyClicks(janela->painel().campos_cor[0], "#FF0000");
        pagina_sem_bloco();
        // The cancelled row passes the empty answer through unchanged; the other row passes a path
        // in the folder that was never written.
        abrir(resposta.isEmpty() ? resposta : caminho(resposta));
        QCOMPARE(campos().first(), QStringLiteral("#FF0000"));
        QCOMPARE(janela->windowTitle(), titulo);
        QCOMPARE(entradas(), QStringList{"&Limpar Lista"});
        // Neither case touches the fields, the caption, the recent list or the page.
        QCOMPARE(escritas->novas(), 0);
    }

    void lista_de_recentes() {
        QStringList arquivos;
        // Five files are opened, but the list keeps four, newest first.
        for (int i = 1; i <= 5; ++i) arquivos << estilo(QString("e%1.qlr").arg(i), {"#111111"});
        for (const QString& arquivo : arquivos) abrir(arquivo);
        QCOMPARE(entradas(),
                 (QStringList{"&1 " + arquivos[4], "&2 " + arquivos[3], "&3 " + arquivos[2],
                              "&4 " + arquivos[1], "-", "&Limpar Lista"}));

        // The same path in other letter case moves the entry and keeps its first spelling.
        const QString outra_caixa = estilo("E3.qlr", {"#333333"});
        // The list becomes e3, e5, e4, e2: six menu entries, with e3 still in its first spelling.
        abrir(outra_caixa);
        QCOMPARE(entradas().first(), "&1 " + arquivos[2]);
        QCOMPARE(entradas().size(), 6);

        QFile::remove(arquivos[3]);
        // Entry 2 is e4, which was just deleted: the message shows and e4 leaves the list.
        janela->menu_reabrir().actions()[2]->trigger();
        QCOMPARE(dialogos::mensagens_mostradas(),
                 QStringList{"Quilmaro 1.0|O arquivo não existe. Ele pode ter sido excluido ou "
                             "movido para outro diretório. Por precaução ele será excluído desta "
                             "lista"});
        QCOMPARE(entradas(), (QStringList{"&1 " + arquivos[2], "&2 " + arquivos[4],
                                          "&3 " + arquivos[1], "-", "&Limpar Lista"}));

        pagina_sem_bloco();
        // Entry 2 is now e2, which exists: it opens, moves to the front and rewrites the page
        // once.
        janela->menu_reabrir().actions()[2]->trigger();
        QCOMPARE(entradas().first(), "&1 " + arquivos[1]);
        QCOMPARE(janela->arquivo_estilo(), arquivos[1]);
        QCOMPARE(escritas->novas(), 1);

        fechar_janela();
        // Closing the window saves the list with the newest file as H0.
        QVERIFY(loja().find("H0=" + arquivos[1].toStdString() + "\r\n") != std::string::npos);
        abrir_janela();
        QCOMPARE(entradas(), (QStringList{"&1 " + arquivos[1], "&2 " + arquivos[2],
                                          "&3 " + arquivos[4], "-", "&Limpar Lista"}));

        QVERIFY(janela->executar_acao(QStringLiteral("limpar_lista")));
        QCOMPARE(entradas(), QStringList{"&Limpar Lista"});
        // With the list empty, Limpar Lista is disabled, and closing saves no [Lista] section.
        QVERIFY(!habilitada("limpar_lista"));
        fechar_janela();
        QVERIFY(loja().find("[Lista]") == std::string::npos);
    }

    // Reading stops at the first empty Hn: H1 is empty, so H2 is never listed.
    void lista_para_no_primeiro_vazio() {
        fechar_janela();
        // The configuration folder is created by hand because the file is written before any
        // window runs.
        std::filesystem::create_directories(
            std::filesystem::path(caminho_config_usuario()).parent_path());
        teste::gravar(caminho_config_usuario(), "[Lista]\r\nH0=/a.qlr\r\nH1=\r\nH2=/c.qlr\r\n");
        abrir_janela();
        QCOMPARE(entradas(), (QStringList{"&1 /a.qlr", "-", "&Limpar Lista"}));
    }
};

QTEST_MAIN(TesteComandosEstilo)
#include "tst_comandos_estilo.moc"
