// The multiple pages dialog driven as a user drives it, checked on disk.
#include <sys/stat.h>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"

using namespace qlmr;
namespace fs = std::filesystem;

namespace {

class THospedeFalso : public THospedePaginas {
  public:
    // Returns the field's current value, so a test that changes codigos between two operations
    // sees the new code written, as inserir_e_restaurar_so_as_marcadas does with #ABCDEF.
    TCoresBarra cores() const override { return codigos; }
    // Drives the rule checked in regra_da_operacao: with tem_cor false, inserting stays disabled
    // while restoring does not.
    bool alguma_cor() const override { return tem_cor; }
    TFormato formato() const override { return formato_escolhido; }
    // Classic by default; doctype_escondido_e_contado switches it to modern to check that no
    // DOCTYPE message follows the closing one.
    TFormato formato_escolhido = TFormato::classico;
    // The first code is the one the tests look for as scrollbar-face-color in a written page.
    TCoresBarra codigos{"#FF0000", "#00FF00", "#0000FF", "#111111",
                        "#222222", "#333333", "#444444"};
    bool tem_cor = true;
};

// CRLF line ends; restoring must give back exactly these bytes, which the tests compare as whole
// files.
const std::string pagina_exemplo = "<html>\r\n<body>texto</body>\r\n</html>\r\n";

// Reads the list's texts in row order; each is a full path as the search found it.
QStringList itens(const Tform_paginashtml& d) {
    QStringList lista;
    for (int i = 0; i < d.lista_arquivos->count(); ++i) lista << d.lista_arquivos->item(i)->text();
    return lista;
}

// Ticking through the item's check state is what the tests then read back through the selection
// label and total_selecionados.
void marcar(Tform_paginashtml& d, int linha, bool ligado) {
    d.lista_arquivos->item(linha)->setCheckState(ligado ? Qt::Checked : Qt::Unchecked);
}

// Runs the named action's enabling rule now and returns its answer, without waiting for the window
// to fall idle.
bool habilitada(Tform_paginashtml& d, const char* acao) {
    return d.lista_acoes->atualizar(d.lista_acoes->acao(acao));
}

// A search driven as the user drives it: type the folder, set the subfolder box, see the search
// action enabled, press the button. A failing QVERIFY here only returns from this helper, so the
// calling test carries on.
void buscar(Tform_paginashtml& d, const std::string& pasta, bool subpastas = true) {
    d.pesquisar->setText(QString::fromStdString(pasta));
    d.subdiretorio->setChecked(subpastas);
    QVERIFY(habilitada(d, "iniciar_busca"));
    d.bt_buscar->click();
    // Running every rule afterwards brings buttons such as bt_iniciar up to date with the new
    // list.
    d.lista_acoes->atualizar_acoes();  // the window falls idle
}

// The window falls idle (the rules run), then the user presses "Iniciar Operação".
void iniciar_operacao(Tform_paginashtml& d) {
    // Without this step bt_iniciar would still reflect the ticks as they were before, and the
    // check below could fail.
    d.lista_acoes->atualizar_acoes();
    QVERIFY(d.bt_iniciar->isEnabled());
    d.bt_iniciar->click();
}

// Modification times show that unticked pages were never rewritten.
fs::file_time_type mtime(const std::string& caminho) { return fs::last_write_time(caminho); }

}  // namespace

class tst_paginashtml : public QObject {
    Q_OBJECT

  private slots:
    // Set once before any dialog exists; the configuration and data variables point at the
    // temporary folder held by config, so no test reads or writes the user's own settings.
    void initTestCase() {
        qputenv("QLMR_SEM_DIALOGOS", "1");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.caminho().string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(config.caminho().string()));
    }
    // Reading the shown messages also empties them, since tests later expect only their own; this
    // call drops what the previous test left.
    void init() { dialogos::mensagens_mostradas(); }

    void estado_inicial_e_textos() {
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        QCOMPARE(d.windowTitle(), QStringLiteral("Inserir / Restaurar Múltiplas Páginas"));
        QCOMPARE(d.selecionados->text(), QStringLiteral("0: Arquivo(s) Selecionado(s)"));
        QVERIFY(d.subdiretorio->isChecked());
        QCOMPARE(d.operacao(), operacao_inserir);
        QVERIFY(!d.bt_cancel->isEnabled());
        QVERIFY(d.pesquisar->text().isEmpty());
        // With an empty folder field the search can't start, and with nothing listed select-all
        // and the operation are off too.
        QVERIFY(!habilitada(d, "iniciar_busca"));
        QVERIFY(!habilitada(d, "selecionar_todos"));
        QVERIFY(!habilitada(d, "iniciar_operacao"));
        QCOMPARE(d.painel_estado(0), QString());
        QCOMPARE(d.painel_estado(1), QString());
    }

    void pasta_escolhida_no_seletor() {
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        // Scripts the folder picker's next answer.
        dialogos::proxima_pasta("/tmp/paginas");
        d.pesquisarBrowse();
        QCOMPARE(d.pesquisar->text(), QStringLiteral("/tmp/paginas"));
        // An empty answer acts as a cancelled picker: the field keeps its previous text.
        dialogos::proxima_pasta("");
        d.pesquisarBrowse();
        QCOMPARE(d.pesquisar->text(), QStringLiteral("/tmp/paginas"));
    }

    // Only .htm and .html in any letter case are listed; c.shtml, d.txt and e.htmx are not, so the
    // match is on the whole extension.
    void mascaras_e_caminho_completo() {
        teste::TPastaTemporaria pasta;
        for (const char* nome : {"a.htm", "b.HTML", "c.shtml", "d.txt", "e.htmx", "Index.Htm"})
            teste::gravar(pasta / nome, pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        QStringList achados = itens(d);
        achados.sort();
        const QString raiz = QString::fromStdString(pasta.caminho().string()) + "/";
        // Each item is the root and the file name joined by a slash.
        QCOMPARE(achados, QStringList({raiz + "Index.Htm", raiz + "a.htm", raiz + "b.HTML"}));
        QCOMPARE(d.painel_estado(0), QStringLiteral("Pesquisa Concluída com Sucesso !!!"));
        QCOMPARE(d.painel_estado(1), QStringLiteral("3 Arquivo(s) Encontrado(s)"));
        QVERIFY(dialogos::mensagens_mostradas().isEmpty());
    }

    void ordem_com_e_sem_subpastas() {
        teste::TPastaTemporaria pasta;
        fs::create_directories(pasta / "s1/fundo");
        fs::create_directories(pasta / "s2");
        for (const char* nome :
             {"r1.htm", "r2.htm", "s1/a.htm", "s1/fundo/b.htm", "s1/c.htm", "s2/d.htm", "s2/e.htm"})
            teste::gravar(pasta / nome, pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);

        // Without subfolders only r1.htm and r2.htm are found.
        buscar(d, pasta.caminho().string(), false);
        QCOMPARE(itens(d).size(), 2);

        buscar(d, pasta.caminho().string(), true);
        const QStringList achados = itens(d);
        QCOMPARE(achados.size(), 7);
        // The first path part below the root: the file name for root pages, the subfolder name
        // otherwise.
        auto sub = [&](const QString& caminho) {
            return caminho.mid(QString::fromStdString(pasta.caminho().string()).size() + 1)
                .section('/', 0, 0);
        };
        // The root's own pages first; then each subfolder with all below it, one after the
        // other; within s1 its own pages before those of its subfolder.
        QVERIFY(sub(achados[0]).endsWith(".htm"));
        QVERIFY(sub(achados[1]).endsWith(".htm"));
        // Collapses runs of the same subfolder; if s1 or s2 were split across the list a name
        // would appear twice and the comparison below would fail.
        QStringList grupos;
        for (int i = 2; i < achados.size(); ++i)
            if (grupos.isEmpty() || grupos.last() != sub(achados[i])) grupos << sub(achados[i]);
        // Sorted so the order in which s1 and s2 come doesn't matter.
        grupos.sort();
        QCOMPARE(grupos, QStringList({"s1", "s2"}));
        auto posicao = [&](const char* nome) {
            // indexOf gives -1 for a path not in the list, which would make the comparisons below
            // fail.
            return achados.indexOf(QString::fromStdString(pasta / nome));
        };
        QVERIFY(posicao("s1/fundo/b.htm") > posicao("s1/a.htm"));
        QVERIFY(posicao("s1/fundo/b.htm") > posicao("s1/c.htm"));
    }

    void somente_leitura_contadas_e_avisadas() {
        teste::TPastaTemporaria pasta;
        for (int i = 0; i < 10; ++i) {
            const std::string pagina = pasta / ("p" + std::to_string(i) + ".html");
            teste::gravar(pagina, pagina_exemplo);
            // Files 3, 6 and 9 get mode 0444; i == 0 is excluded, so exactly three of the ten are
            // read-only.
            if (i % 3 == 0 && i > 0) chmod(pagina.c_str(), 0444);
        }
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        // The read-only files are left out of the list but counted, and one message reports the
        // count after the search.
        QCOMPARE(d.lista_arquivos->count(), 7);
        QCOMPARE(d.total_somente_leitura, 3);
        QCOMPARE(d.painel_estado(1), QStringLiteral("7 Arquivo(s) Encontrado(s)"));
        // Messages are recorded as title and text joined by a bar.
        QCOMPARE(dialogos::mensagens_mostradas(),
                 QStringList({QStringLiteral("Quilmaro Profissional|Segundo a pesquisa, 3 "
                                             "arquivo(s) não puderam ser adicionados por estarem "
                                             "com o atributo de \"Somente Leitura\"")}));
    }

    void pasta_inexistente_da_lista_vazia_sem_erro() {
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        // A folder that doesn't exist still ends as a successful search with an empty list and no
        // error message.
        buscar(d, "/nao/existe/em/lugar/algum");
        QCOMPARE(d.lista_arquivos->count(), 0);
        QCOMPARE(d.painel_estado(0), QStringLiteral("Pesquisa Concluída com Sucesso !!!"));
        QCOMPARE(d.painel_estado(1), QStringLiteral("0 Arquivo(s) Encontrado(s)"));
        QVERIFY(dialogos::mensagens_mostradas().isEmpty());
    }

    void cancelar_mantem_o_que_foi_achado() {
        teste::TPastaTemporaria pasta;
        for (int i = 0; i < 40; ++i)
            teste::gravar(pasta / ("p" + std::to_string(i) + ".htm"), pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        // Guards the handler so only one cancel is queued, on the first inserted row.
        bool pedido = false;
        // The user presses "Cancelar Busca" while the search lets events through.
        connect(d.lista_arquivos->model(), &QAbstractItemModel::rowsInserted, &d, [&] {
            if (pedido) return;
            pedido = true;
            // A zero timer queues the click, so it happens when the search next lets events
            // through, not inside the row insertion.
            QTimer::singleShot(0, d.bt_cancel, &QPushButton::click);
        });
        buscar(d, pasta.caminho().string());
        QVERIFY(d.busca_cancelada);
        // The rows already found stay; fewer than 40 shows the search stopped early.
        QVERIFY(d.lista_arquivos->count() >= 1);
        QVERIFY(d.lista_arquivos->count() < 40);
        // The cancel button is off again once the search is over.
        QVERIFY(!d.bt_cancel->isEnabled());
        QCOMPARE(d.painel_estado(0), QStringLiteral("Pesquisada Cancelada !"));
        QCOMPARE(d.painel_estado(1),
                 QStringLiteral("%1 Arquivo(s) Encontrado(s)").arg(d.lista_arquivos->count()));
    }

    void marcas_contadas_e_textos() {
        teste::TPastaTemporaria pasta;
        for (int i = 0; i < 12; ++i)
            teste::gravar(pasta / ("p" + std::to_string(i) + ".htm"), pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        QCOMPARE(d.selecionados->text(), QStringLiteral("0: Arquivo(s) Selecionado(s)"));

        d.definir_operacao(operacao_restaurar);
        marcar(d, 0, true);
        marcar(d, 1, true);
        marcar(d, 0, false);
        // Rows 0 and 1 ticked, then row 0 unticked, leave a count of 1; after any change the label
        // reads "Selecionados(s)", not the initial "Selecionado(s)".
        QCOMPARE(d.selecionados->text(), QStringLiteral("1: Arquivo(s) Selecionados(s)"));
        QVERIFY(habilitada(d, "iniciar_operacao"));
        marcar(d, 1, false);
        // Back to zero ticks, the operation can't start.
        QCOMPARE(d.total_selecionados, 0);
        QVERIFY(!habilitada(d, "iniciar_operacao"));

        QVERIFY(habilitada(d, "selecionar_todos"));
        // The select-all box ticks all 12 rows.
        d.selecao->click();
        QCOMPARE(d.selecionados->text(), QStringLiteral("12: Arquivo(s) Selecionados(s)"));
        QCOMPARE(d.lista_arquivos->item(11)->checkState(), Qt::Checked);

        // A new search unticks everything first: the label's other spelling, with 0.
        QString rotulo_no_inicio;
        int itens_no_inicio = -1;
        // Wraps the search's per-folder callback to capture the label and list size at the first
        // folder, then hands on to the dialog's own callback.
        auto anterior = d.buscar_files.ao_iniciar_pasta;
        d.buscar_files.ao_iniciar_pasta = [&](const std::string& p) {
            if (itens_no_inicio < 0) {
                rotulo_no_inicio = d.selecionados->text();
                itens_no_inicio = d.lista_arquivos->count();
            }
            anterior(p);
        };
        buscar(d, pasta.caminho().string());
        QVERIFY(!d.selecao->isChecked());
        // By the first folder the previous ticks are gone and the list is empty; the label keeps
        // the changed spelling, now with 0.
        QCOMPARE(rotulo_no_inicio, QStringLiteral("0: Arquivo(s) Selecionados(s)"));
        QCOMPARE(itens_no_inicio, 0);
        QCOMPARE(d.lista_arquivos->count(), 12);
    }

    // Each row gives the operation, whether the only page is ticked, whether the host has a
    // colour, and whether the operation may start: inserting needs a tick and a colour, restoring
    // only a tick.
    void regra_da_operacao_data() {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<bool>("marcada");
        QTest::addColumn<bool>("tem_cor");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("inserir com cor") << operacao_inserir << true << true << true;
        QTest::newRow("inserir sem cor") << operacao_inserir << true << false << false;
        QTest::newRow("restaurar sem cor") << operacao_restaurar << true << false << true;
        QTest::newRow("inserir nada marcado") << operacao_inserir << false << true << false;
        QTest::newRow("restaurar nada marcado") << operacao_restaurar << false << false << false;
    }
    void regra_da_operacao() {
        QFETCH(int, operacao);
        QFETCH(bool, marcada);
        QFETCH(bool, tem_cor);
        QFETCH(bool, esperado);
        teste::TPastaTemporaria pasta;
        teste::gravar(pasta / "a.htm", pagina_exemplo);
        THospedeFalso hospede;
        hospede.tem_cor = tem_cor;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        marcar(d, 0, marcada);
        d.definir_operacao(operacao);
        // The rule's answer and the button's state are both checked, and must agree.
        QCOMPARE(habilitada(d, "iniciar_operacao"), esperado);
        QCOMPARE(d.bt_iniciar->isEnabled(), esperado);
    }

    void inserir_e_restaurar_so_as_marcadas() {
        teste::TPastaTemporaria pasta;
        for (int i = 0; i < 4; ++i)
            teste::gravar(pasta / ("p" + std::to_string(i) + ".htm"), pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        auto caminho = [&](int i) { return d.lista_arquivos->item(i)->text().toStdString(); };
        marcar(d, 1, true);
        marcar(d, 3, true);
        // Times of the two unticked pages, taken before the operation.
        const auto antes0 = mtime(caminho(0)), antes2 = mtime(caminho(2));
        // The pause lets a rewrite show as a changed modification time.
        QTest::qWait(20);

        iniciar_operacao(d);
        // A successful run ends with a single closing message.
        QCOMPARE(
            dialogos::mensagens_mostradas(),
            QStringList({QStringLiteral("Quilmaro Profissional|Operação Concluída com Sucesso!")}));
        QVERIFY(pagina_gerada(caminho(1)));
        QVERIFY(pagina_gerada(caminho(3)));
        QVERIFY(teste::ler(caminho(1)).find("scrollbar-face-color:#FF0000;") != std::string::npos);
        QVERIFY(!pagina_gerada(caminho(0)));
        // Unticked pages keep their times, so they were not rewritten.
        QCOMPARE(mtime(caminho(0)), antes0);
        QCOMPARE(mtime(caminho(2)), antes2);

        // Inserting again replaces the block rather than adding a second one.
        hospede.codigos[0] = "#ABCDEF";
        iniciar_operacao(d);
        const std::string nova = teste::ler(caminho(1));
        QVERIFY(nova.find("#ABCDEF") != std::string::npos);
        QVERIFY(nova.find("#FF0000") == std::string::npos);

        d.definir_operacao(operacao_restaurar);
        iniciar_operacao(d);
        // Restoring gives back the original bytes exactly, CRLFs included.
        QCOMPARE(teste::ler(caminho(1)), pagina_exemplo);
        QCOMPARE(teste::ler(caminho(3)), pagina_exemplo);
        QCOMPARE(mtime(caminho(0)), antes0);
        QCOMPARE(mtime(caminho(2)), antes2);
        // The list and its ticks survive all three operations.
        QCOMPARE(d.lista_arquivos->count(), 4);
        QCOMPARE(d.total_selecionados, 2);
    }

    // The pages are written on a worker: the dialog answers meanwhile, but it can't be closed
    // and nothing else can start until the last page is done.
    void operacao_responde_mas_nao_fecha() {
        teste::TPastaTemporaria pasta;
        // Three pages of 8 << 20 = 8388608 bytes plus CRLF, so writing takes long enough for the
        // queued check to run while the operation is still going.
        const std::string grande = std::string(8 << 20, 'x') + "\r\n";
        for (int i = 0; i < 3; ++i)
            teste::gravar(pasta / ("p" + std::to_string(i) + ".htm"), grande);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        // Shown, so that isVisible below means the reject had no effect.
        d.show();
        buscar(d, pasta.caminho().string());
        d.selecao->click();

        bool respondeu = false;
        // Runs from the event loop once the operation is under way: records that the dialog
        // reports itself busy, checks that search and operation are off and the list disabled,
        // then tries to close the dialog.
        QTimer::singleShot(0, &d, [&] {
            respondeu = d.operando();
            QVERIFY(!habilitada(d, "iniciar_operacao"));
            QVERIFY(!habilitada(d, "iniciar_busca"));
            QVERIFY(!d.lista_arquivos->isEnabled());
            d.reject();
        });
        // Returns only after the last page is written.
        iniciar_operacao(d);
        QVERIFY(respondeu);
        QVERIFY(d.isVisible());
        QVERIFY(!d.operando());
        QVERIFY(d.lista_arquivos->isEnabled());
        // The progress bar is back at zero at the end.
        QCOMPARE(d.progresso->value(), 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(pagina_gerada(d.lista_arquivos->item(i)->text().toStdString()));
        QCOMPARE(
            dialogos::mensagens_mostradas(),
            QStringList({QStringLiteral("Quilmaro Profissional|Operação Concluída com Sucesso!")}));
    }

    // An error on one page reaches the caller after the pages before it were written; the
    // pages after it stay untouched, and the dialog can be used again.
    void erro_para_na_pagina_e_poupa_as_seguintes() {
        teste::TPastaTemporaria pasta;
        for (int i = 0; i < 3; ++i)
            teste::gravar(pasta / ("p" + std::to_string(i) + ".htm"), pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        d.selecao->click();
        const auto caminho = [&](int i) { return d.lista_arquivos->item(i)->text().toStdString(); };
        // The second page is deleted after the search, so the list still holds it but working on
        // it fails.
        fs::remove(caminho(1));
        d.lista_acoes->atualizar_acoes();
        // Called directly, not through the button, so the error reaches the test as an
        // erro_arquivo exception.
        QVERIFY_THROWS_EXCEPTION(erro_arquivo, d.iniciar_operacaoExecute());
        // Page 0 was written before the failure; page 2 keeps its original bytes.
        QVERIFY(pagina_gerada(caminho(0)));
        QCOMPARE(teste::ler(caminho(2)), pagina_exemplo);
        // After the error the dialog is no longer busy and the operation can start again.
        QVERIFY(!d.operando());
        QVERIFY(habilitada(d, "iniciar_operacao"));
        // No message is shown: the error goes to the caller instead.
        QVERIFY(dialogos::mensagens_mostradas().isEmpty());
    }

    // Classic blocks hide a DOCTYPE: after the closing message, one more says how many pages
    // now open without it. The modern format hides nothing and says nothing more.
    void doctype_escondido_e_contado_data() {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QStringList>("mensagens");
        const QString fim = QStringLiteral("Quilmaro Profissional|Operação Concluída com Sucesso!");
        // Two of the three pages start with a DOCTYPE, in either letter case, so the count is 2.
        QTest::newRow("classico")
            << int(TFormato::classico)
            << QStringList{
                   fim, QStringLiteral("Quilmaro Profissional|2 página(s) começam com DOCTYPE: a "
                                       "linha de marca do formato clássico o esconde e os "
                                       "navegadores passam ao modo quirks. O Formato Moderno não "
                                       "esconde o DOCTYPE.")};
        QTest::newRow("moderno") << int(TFormato::moderno) << QStringList{fim};
    }
    void doctype_escondido_e_contado() {
        QFETCH(int, formato);
        QFETCH(QStringList, mensagens);
        teste::TPastaTemporaria pasta;
        teste::gravar(pasta / "a.htm", "<!DOCTYPE html>\n<html><head></head></html>\n");
        teste::gravar(pasta / "b.htm", pagina_exemplo);
        teste::gravar(pasta / "c.htm", "<!doctype html>\n<html><head></head></html>\n");
        THospedeFalso hospede;
        hospede.formato_escolhido = static_cast<TFormato>(formato);
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        d.selecao->click();
        iniciar_operacao(d);
        QCOMPARE(dialogos::mensagens_mostradas(), mensagens);
    }

    void progresso_data() {
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QList<int>>("valores");
        // The spy sees each step's value and then the reset to 0: with 4 pages 25, 50, 75; with 3
        // pages 33 and 66, rounded down; no 100 appears before the reset.
        QTest::newRow("4 paginas") << 4 << QList<int>{25, 50, 75, 0};
        QTest::newRow("3 paginas") << 3 << QList<int>{33, 66, 0};
    }
    void progresso() {
        QFETCH(int, paginas);
        QFETCH(QList<int>, valores);
        teste::TPastaTemporaria pasta;
        for (int i = 0; i < paginas; ++i)
            teste::gravar(pasta / ("p" + std::to_string(i) + ".htm"), pagina_exemplo);
        THospedeFalso hospede;
        Tform_paginashtml d(hospede);
        buscar(d, pasta.caminho().string());
        d.selecao->click();
        // Restoring pages that carry no block leaves their bytes as they were, which the last loop
        // checks.
        d.definir_operacao(operacao_restaurar);
        QSignalSpy mudancas(d.progresso, &QProgressBar::valueChanged);
        iniciar_operacao(d);
        QList<int> vistos;
        for (const auto& sinal : mudancas) vistos << sinal.at(0).toInt();
        QCOMPARE(vistos, valores);
        for (int i = 0; i < paginas; ++i)
            QCOMPARE(teste::ler(d.lista_arquivos->item(i)->text().toStdString()), pagina_exemplo);
    }

  private:
    // Temporary folder the configuration and data variables point at; it lives as long as the test
    // object.
    teste::TPastaTemporaria config;
};

QTEST_MAIN(tst_paginashtml)
#include "tst_paginashtml.moc"
