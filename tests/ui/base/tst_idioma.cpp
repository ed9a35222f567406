// The window in each language: chosen from the locale, Portuguese unless English is asked for;
// menus, dialog captions, messages, dates and the help page follow it.
#include <QDesktopServices>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "comum/pasta_temporaria.h"
#include "estilos/arquivo_estilo.h"
#include "platform/armazem_config.h"
#include "ui/base/abrir_externo.h"
#include "ui/base/dialogos.h"
#include "ui/base/idioma.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// Sets environment variables for one scope and puts back what was there.
class TAmbiente {
  public:
    // Records each variable's prior state before changing it, so the destructor can put it back. A
    // null value unsets the variable rather than setting it empty. Only the name pointers are
    // kept, so the names must outlive the object; every caller here passes string literals.
    TAmbiente(std::initializer_list<std::pair<const char*, const char*>> valores) {
        for (const auto& [nome, valor] : valores) {
            // qEnvironmentVariableIsSet tells unset apart from set-but-empty, so a variable that
            // was empty comes back empty instead of being removed.
            antes_.emplace_back(nome, qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome))
                                                                      : std::nullopt);
            // A null pointer means absent: local_do_ambiente turns an empty column into nullptr,
            // so an empty row cell tests the variable being unset.
            if (valor)
                qputenv(nome, valor);
            else
                qunsetenv(nome);
        }
    }
    // Restores every recorded variable to its old value, or removes it if it was unset before.
    ~TAmbiente() {
        for (const auto& [nome, valor] : antes_)
            if (valor)
                qputenv(nome, *valor);
            else
                qunsetenv(nome);
    }
    // Copying is deleted so the restore runs exactly once.
    TAmbiente(const TAmbiente&) = delete;
    TAmbiente& operator=(const TAmbiente&) = delete;

  private:
    // Name and prior value per variable; nullopt marks a variable that was unset.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> antes_;
};

}  // namespace

// pasta is one temporary folder shared by every test and data row of this object.
class tst_idioma : public QObject {
    Q_OBJECT

    teste::TPastaTemporaria pasta;

  private slots:
    // Set before any window is created, so every window made by these tests sees it.
    void initTestCase() { qputenv("QLMR_SEM_DIALOGOS", "1"); }
    // Puts the C locale back at the end, so the language installed by the last data row does not
    // stay on the application.
    void cleanupTestCase() { instalar_idioma(*QCoreApplication::instance(), QLocale::c()); }

    // The country is ignored: both English rows give English, and Portuguese, German and C all
    // give the Portuguese default.
    void idioma_do_local_data() {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<bool>("ingles");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << false;
        QTest::newRow("pt_PT") << QLocale(QLocale::Portuguese, QLocale::Portugal) << false;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false;
        QTest::newRow("C") << QLocale::c() << false;
    }
    void idioma_do_local() {
        QFETCH(QLocale, local);
        QFETCH(bool, ingles);
        QCOMPARE(qlmr::idioma_do_local(local) == TIdioma::ingles, ingles);
    }

    // The columns follow the precedence being tested: LANGUAGE, LC_ALL, LC_MESSAGES, LANG. An
    // empty cell leaves the variable unset. For example, "POSIX before en" has LC_ALL=POSIX
    // outrank LANG=en_US.UTF-8, giving Portuguese. "LANGUAGE pt" shows that only the first entry
    // of the colon list decides.
    void local_do_ambiente_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lc_all");
        QTest::addColumn<QByteArray>("lc_messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("ingles");
        QTest::newRow("LANG en") << QByteArray() << QByteArray() << QByteArray()
                                 << QByteArray("en_US.UTF-8") << true;
        QTest::newRow("LANG pt") << QByteArray() << QByteArray() << QByteArray()
                                 << QByteArray("pt_BR.UTF-8") << false;
        QTest::newRow("LANG C") << QByteArray() << QByteArray() << QByteArray()
                                << QByteArray("C.UTF-8") << false;
        QTest::newRow("POSIX before en") << QByteArray() << QByteArray("POSIX") << QByteArray()
                                         << QByteArray("en_US.UTF-8") << false;
        QTest::newRow("LC_MESSAGES en") << QByteArray() << QByteArray() << QByteArray("en_GB")
                                        << QByteArray("pt_BR.UTF-8") << true;
        QTest::newRow("LANGUAGE en") << QByteArray("en:pt_BR") << QByteArray() << QByteArray()
                                     << QByteArray("pt_BR.UTF-8") << true;
        QTest::newRow("LANGUAGE pt") << QByteArray("pt_BR:en") << QByteArray() << QByteArray()
                                     << QByteArray("en_US.UTF-8") << false;
        // Under the C locale LANGUAGE is not heeded.
        QTest::newRow("LANGUAGE under C")
            << QByteArray("en") << QByteArray() << QByteArray() << QByteArray("C") << false;
    }
    // local_do_sistema is read while ambiente is alive; the environment is restored when the
    // function returns.
    void local_do_ambiente() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lc_all);
        QFETCH(QByteArray, lc_messages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, ingles);
        const auto valor = [](const QByteArray& v) {
            return v.isEmpty() ? nullptr : v.constData();
        };
        // All four variables are set or unset in every row, so nothing from the surrounding
        // environment can leak into a row.
        const TAmbiente ambiente{{"LANGUAGE", valor(language)},
                                 {"LC_ALL", valor(lc_all)},
                                 {"LC_MESSAGES", valor(lc_messages)},
                                 {"LANG", valor(lang)}};
        QCOMPARE(qlmr::idioma_do_local(local_do_sistema()) == TIdioma::ingles, ingles);
    }

    // Each row gives the expected File menu text with its mnemonic, the About and batch dialog
    // captions, and the missing-recent-file message. That message is recorded as caption and text
    // joined by '|'. It also gives the December month name and the help file name.
    void janela_em_cada_idioma_data() {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("menu_arquivo");
        QTest::addColumn<QString>("titulo_sobre");
        QTest::addColumn<QString>("titulo_lote");
        QTest::addColumn<QString>("mensagem_recente");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ajuda");
        QTest::newRow("português")
            << QLocale(QLocale::Portuguese, QLocale::Brazil) << "&Arquivo"
            << "Sobre"
            << "Inserir / Restaurar Múltiplas Páginas"
            << "Quilmaro 1.0|O arquivo não existe. Ele pode ter sido excluido ou movido para "
               "outro diretório. Por precaução ele será excluído desta lista"
            << "dezembro"
            << "ajuda_qlmr.html";
        QTest::newRow("english")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "&File"
            << "About"
            << "Insert / Restore Multiple Pages"
            << "Quilmaro 1.0|The file does not exist. It may have been deleted or moved to "
               "another folder. As a precaution it will be removed from this list"
            << "December"
            << "ajuda_qlmr_en.html";
    }
    void janela_em_cada_idioma() {
        QFETCH(QLocale, local);
        QFETCH(QString, menu_arquivo);
        QFETCH(QString, titulo_sobre);
        QFETCH(QString, titulo_lote);
        QFETCH(QString, mensagem_recente);
        QFETCH(QString, mes);
        QFETCH(QString, ajuda);

        // The language is installed before criar_programa, so the window is built in it.
        instalar_idioma(*QCoreApplication::instance(), local);
        auto janela = criar_programa();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));

        // The first menu bar action is the File menu.
        QCOMPARE(janela->menuBar()->actions().first()->text(), menu_arquivo);

        QString titulo;
        // Each proximo_modal call primes one answer: the next modal dialog has its caption
        // captured and is closed with result 0.
        const auto ler_titulo = [&titulo](QDialog& d) {
            titulo = d.windowTitle();
            return 0;
        };
        dialogos::proximo_modal(ler_titulo);
        janela->item("Sobre1")->trigger();
        QCOMPARE(titulo, titulo_sobre);
        dialogos::proximo_modal(ler_titulo);
        janela->item("multiplospaginas")->trigger();
        QCOMPARE(titulo, titulo_lote);
        // Confirms that both primed answers were used, so both triggers really opened a modal
        // dialog.
        QVERIFY(dialogos::respostas_consumidas());

        // A recent style file that has gone away.
        const std::string arquivo = pasta / "sumiu.qlr";
        // The style file is opened once so it enters the recent list, and then deleted so
        // reopening it from the list hits the missing-file path.
        TArmazemConfig ini;
        salvar_estilo(ini, arquivo, TCoresBarra{"#FF0000"});
        dialogos::proximo_arquivo(QString::fromStdString(arquivo));
        QVERIFY(janela->executar_acao(QStringLiteral("abrir")));
        QVERIFY(QFile::remove(QString::fromStdString(arquivo)));
        // Drains the messages shown so far, so only the reopen's message is compared.
        dialogos::mensagens_mostradas();
        janela->menu_reabrir().actions().first()->trigger();
        QCOMPARE(dialogos::mensagens_mostradas(), QStringList{mensagem_recente});

        // instalar_idioma also sets the default QLocale, so month names follow the window's
        // language.
        QCOMPARE(QLocale().monthName(12), mes);

        // The help page in the window's language, beside the program.
        const QString pasta_programa = QCoreApplication::applicationDirPath();
        // Both help files are written beside the executable, so caminho_ajuda has to choose by
        // language rather than by which file exists. Both are removed afterwards.
        for (const char* nome : {"ajuda_qlmr.html", "ajuda_qlmr_en.html"})
            teste::gravar((pasta_programa + u'/' + QLatin1String(nome)).toStdString(), "<html/>");
        QCOMPARE(caminho_ajuda(), pasta_programa + u'/' + ajuda);
        for (const char* nome : {"ajuda_qlmr.html", "ajuda_qlmr_en.html"})
            QFile::remove(pasta_programa + u'/' + QLatin1String(nome));
    }

    // The texts that go into pages never change with the language.
    void pagina_igual_em_cada_idioma() {
        // For each language, a fresh window inserts the same colour into the same freshly written
        // CRLF page, and the page text is kept for comparison.
        QStringList blocos;
        for (const QLocale& local : {QLocale(QLocale::Portuguese, QLocale::Brazil),
                                     QLocale(QLocale::English, QLocale::UnitedStates)}) {
            instalar_idioma(*QCoreApplication::instance(), local);
            auto janela = criar_programa();
            janela->show();
            QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
            const std::string pagina = pasta / "pagina.html";
            teste::gravar(pagina, "<html><body>x</body></html>\r\n");
            janela->seletor().setText(QString::fromStdString(pagina));
            // Picks palette entry 2 for the first slot, identically in both passes.
            janela->painel().botoes_cor[0]->escolher_da_palheta(2);
            janela->painel().inserirExecute();
            blocos << QString::fromStdString(teste::ler(pagina));
        }
        // The marker must be in the Portuguese output, and the English output must match it byte
        // for byte.
        QVERIFY(blocos[0].contains(QStringLiteral("Gerado por Quilmaro Profissional")));
        QCOMPARE(blocos[1], blocos[0]);
    }
};

QTEST_MAIN(tst_idioma)
#include "tst_idioma.moc"
