// Bad input given to the window as a user would give it: huge pages, a huge line, binary and
// UTF-16 pages, a style file of random bytes, a folder of 50,000 entries, a symbolic link loop,
// and a page deleted or made read-only while shown. Each must work or give an error, with
// nothing lost. How long the window was busy, and the longest time it did not answer (while a
// page is shown, a code typed and the block taken out again), is printed, not judged.
// QLMR_ENTRADAS_GRANDES=1 uses the full 200 MB page (CI uses 20 MB).
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "engine/linhas_pagina.h"
#include "ui/base/aplicacao.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"
#include "ui/programa.h"

using namespace qlmr;
namespace fs = std::filesystem;

namespace {

std::string bytes_aleatorios(std::size_t tamanho, unsigned semente) {
    std::mt19937 sorteio(semente);
    std::string bytes(tamanho, '\0');
    for (char& c : bytes) c = static_cast<char>(sorteio());
    return bytes;
}

std::string pagina_de_linhas(std::size_t tamanho) {
    const std::string linha = "<p>uma linha comum de uma página grande de verdade</p>\r\n";
    std::string texto = "<html><body>\r\n";
    while (texto.size() < tamanho) texto += linha;
    return texto + "</body></html>\r\n";
}

std::string normalizada(const std::string& bytes) {
    const auto linhas = dividir_linhas(bytes);
    std::string saida(tamanho_linhas(linhas), '\0');
    copiar_linhas(saida.data(), linhas);
    return saida;
}

// The longest time the event loop was held while it ran: a 10 ms timer notes the largest gap
// between its ticks.
class TMedidorPausas {
  public:
    TMedidorPausas() {
        QObject::connect(&batida_, &QTimer::timeout,
                         [this] { maior_ = std::max(maior_, relogio_.restart()); });
        relogio_.start();
        batida_.start(10);
    }
    // Lets the window fall idle for a while (idle-time work included), then gives the figure.
    qint64 maior_pausa_ms() {
        QTest::qWait(1000);
        return maior_;
    }

  private:
    QTimer batida_;
    QElapsedTimer relogio_;
    qint64 maior_ = 0;
};

class THospedeBusca : public THospedePaginas {
  public:
    TCoresBarra cores() const override { return {"#FF0000"}; }
    bool alguma_cor() const override { return true; }
};

}  // namespace

class TEntradasRuins : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void pausa_ao_mostrar_a_pagina_padrao();
    void pagina_aceita_recebe_e_devolve_o_bloco_data();
    void pagina_aceita_recebe_e_devolve_o_bloco();
    void pagina_recusada_fica_intacta_data();
    void pagina_recusada_fica_intacta();
    void estilo_de_bytes_aleatorios_nao_toca_a_pagina();
    void pasta_enorme_e_laco_de_links_terminam_data();
    void pasta_enorme_e_laco_de_links_terminam();
    void fechar_durante_a_gravacao_termina_a_pagina();  // last: closes the window
    void cleanupTestCase();

  private:
    QString escolher(const std::string& nome, const std::string& bytes);
    qint64 digitar_codigo(const QString& codigo);
    qint64 esperar_gravacao();

    // Started once the chosen page is on disk, so only the window's own work is measured.
    std::optional<TMedidorPausas> medidor_;
    teste::TPastaTemporaria pasta_, config_, dados_;
    std::unique_ptr<Tform_principal> janela_;
    QStringList relatos_;
};

void TEntradasRuins::initTestCase() {
    qputenv("XDG_CONFIG_HOME", config_.caminho().string().c_str());
    qputenv("XDG_DATA_HOME", dados_.caminho().string().c_str());
    qputenv("QLMR_SEM_DIALOGOS", "1");
    TAplicacao::definir_tratador([this](const QString& texto, quintptr) { relatos_ << texto; });
    janela_ = criar_programa();
    janela_->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela_.get()));
    if (!janela_->painel().upgrade->isChecked()) janela_->painel().upgrade->click();
    QVERIFY(janela_->painel().previa_ativa);
}

void TEntradasRuins::init() {
    janela_->mostrar_pagina_padrao();
    janela_->painel().campos_cor[0]->clear();
    relatos_.clear();
    dialogos::mensagens_mostradas();
}

// The page chooser, as a user picks the file; returns the path shown.
QString TEntradasRuins::escolher(const std::string& nome, const std::string& bytes) {
    const std::string caminho = pasta_ / nome;
    teste::gravar(caminho, bytes);
    medidor_.emplace();
    QElapsedTimer relogio;
    relogio.start();
    dialogos::proximo_arquivo(QString::fromStdString(caminho));
    QTest::mouseClick(janela_->seletor().botao_procurar, Qt::LeftButton);
    QCoreApplication::processEvents();
    qInfo("%s: escolhida e mostrada em %lld ms", nome.c_str(), relogio.elapsed());
    return QString::fromStdString(caminho);
}

// Types a whole code into the first field with the live preview on; returns the busy time.
qint64 TEntradasRuins::digitar_codigo(const QString& codigo) {
    QElapsedTimer relogio;
    relogio.start();
    QTest::keyClicks(janela_->painel().campos_cor[0], codigo);
    janela_->atualizar_acoes();  // the window falls idle
    QCoreApplication::processEvents();
    return relogio.elapsed();
}

// Waits, answering events, until a large page's write in the background is done; returns how
// long that took.
qint64 TEntradasRuins::esperar_gravacao() {
    QElapsedTimer relogio;
    relogio.start();
    if (!QTest::qWaitFor([this] { return !janela_->painel().gravacao().ocupada(); }, 120000))
        qWarning("a gravação não terminou");
    return relogio.elapsed();
}

// The figure the large pages below are set against: the same chooser, the default page's bytes.
void TEntradasRuins::pausa_ao_mostrar_a_pagina_padrao() {
    const std::string bytes = teste::ler(janela_->pagina_padrao().toStdString());
    escolher("padrao.html", bytes);
    qInfo("pausa mais longa do laço de eventos, página padrão (%zu bytes): %lld ms", bytes.size(),
          medidor_->maior_pausa_ms());
}

void TEntradasRuins::pagina_aceita_recebe_e_devolve_o_bloco_data() {
    const bool grandes = qEnvironmentVariableIsSet("QLMR_ENTRADAS_GRANDES");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("pagina_grande")
        << QByteArray::fromStdString(pagina_de_linhas(grandes ? 200u << 20 : 20u << 20));
    QTest::newRow("linha_de_10MB") << QByteArray::fromStdString(
        "<html><body>" + std::string(10u << 20, 'x') + "</body></html>");
}

void TEntradasRuins::pagina_aceita_recebe_e_devolve_o_bloco() {
    QFETCH(QByteArray, bytes);
    const std::string original = bytes.toStdString();
    const char* nome = QTest::currentDataTag();
    const QString pagina = escolher(nome + std::string(".html"), original);
    qInfo("pausa mais longa do laço de eventos, %s (%zu bytes), ao mostrar: %lld ms", nome,
          original.size(), medidor_->maior_pausa_ms());
    QCOMPARE(janela_->seletor().text(), pagina);

    // Typing a code, then Restaurar: the window answers while the page is written.
    medidor_.emplace();
    qInfo("gerar_estilos ao digitar: %lld ms", digitar_codigo("#FF0000") + esperar_gravacao());
    qInfo("pausa mais longa do laço de eventos, %s, ao digitar: %lld ms", nome,
          medidor_->maior_pausa_ms());
    QVERIFY2(relatos_.isEmpty(), qPrintable(relatos_.join('\n')));
    QVERIFY(pagina_gerada(pagina.toStdString()));
    QVERIFY(janela_->acoes().atualizar(janela_->acao("restaurar")));

    medidor_.emplace();
    QElapsedTimer relogio;
    relogio.start();
    QVERIFY(janela_->executar_acao("restaurar"));
    qInfo("restaurar: %lld ms", relogio.elapsed() + esperar_gravacao());
    qInfo("pausa mais longa do laço de eventos, %s, ao restaurar: %lld ms", nome,
          medidor_->maior_pausa_ms());
    QVERIFY(teste::ler(pagina.toStdString()) == normalizada(original));
}

void TEntradasRuins::pagina_recusada_fica_intacta_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mudanca");  // 0 none, 1 deleted, 2 read-only, while shown
    const std::string utf16 = std::string("\xFF\xFE<\0h\0t\0m\0l\0>\0\r\0\n\0", 18);
    QTest::newRow("binario_renomeado")
        << QByteArray::fromStdString(bytes_aleatorios(64 << 10, 7)) << 0;
    QTest::newRow("pagina_utf16") << QByteArray::fromStdString(utf16) << 0;
    QTest::newRow("apagada_enquanto_mostrada")
        << QByteArray::fromStdString(pagina_de_linhas(4096)) << 1;
    QTest::newRow("somente_leitura_enquanto_mostrada")
        << QByteArray::fromStdString(pagina_de_linhas(4096)) << 2;
}

void TEntradasRuins::pagina_recusada_fica_intacta() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, mudanca);
    const QString pagina =
        escolher(QTest::currentDataTag() + std::string(".html"), bytes.toStdString());
    const std::string caminho = pagina.toStdString();
    if (mudanca == 1) fs::remove(caminho);
    if (mudanca == 2) chmod(caminho.c_str(), 0444);

    digitar_codigo("#00FF00");
    const QStringList vistos = dialogos::mensagens_mostradas() + relatos_;
    qInfo("o que o usuário viu: %s", qPrintable(vistos.join(" / ")));
    QVERIFY(!vistos.isEmpty());
    if (mudanca == 1)
        QVERIFY(!fs::exists(caminho));
    else
        QVERIFY(teste::ler(caminho) == bytes.toStdString());
    QVERIFY(janela_->isVisible());
}

void TEntradasRuins::estilo_de_bytes_aleatorios_nao_toca_a_pagina() {
    const std::string estilo = pasta_ / "aleatorio.qlr";
    teste::gravar(estilo, bytes_aleatorios(4096, 11));
    const std::string pagina = janela_->pagina_padrao().toStdString();
    const std::string antes = teste::ler(pagina);

    dialogos::proximo_arquivo(QString::fromStdString(estilo));
    QVERIFY(janela_->executar_acao("abrir"));
    QCoreApplication::processEvents();
    QVERIFY(dialogos::respostas_consumidas());
    const QStringList vistos = dialogos::mensagens_mostradas() + relatos_;
    QStringList campos;
    for (QLineEdit* campo : janela_->painel().campos_cor) campos << campo->text();
    qInfo("o que o usuário viu: [%s]; campos: [%s]", qPrintable(vistos.join(" / ")),
          qPrintable(campos.join(",")));
    // Either refused with an error, or read as a style without codes; the page only ever
    // gets a block of what the fields hold.
    if (!vistos.isEmpty()) QVERIFY(teste::ler(pagina) == antes);
}

void TEntradasRuins::pasta_enorme_e_laco_de_links_terminam_data() {
    QTest::addColumn<int>("entradas");
    QTest::addColumn<bool>("laco");
    QTest::newRow("pasta_de_50000_entradas") << 50000 << false;
    QTest::newRow("laco_de_links") << 10 << true;
}

void TEntradasRuins::pasta_enorme_e_laco_de_links_terminam() {
    QFETCH(int, entradas);
    QFETCH(bool, laco);
    teste::TPastaTemporaria raiz;
    int paginas = 0;
    for (int i = 0; i < entradas; ++i) {
        const bool e_pagina = i % 2 == 0;
        teste::gravar(raiz / ("e" + std::to_string(i) + (e_pagina ? ".html" : ".txt")), "");
        paginas += e_pagina;
    }
    if (laco) {
        fs::create_directory(raiz / "sub");
        fs::create_directory_symlink(raiz.caminho(), raiz / "sub/volta");
        fs::create_directory_symlink("../sub", raiz / "sub/mesma");
    }

    THospedeBusca hospede;
    Tform_paginashtml dialogo(hospede, janela_.get());
    dialogo.show();
    int batidas = 0;  // a timer that keeps firing shows the window is not frozen
    QTimer relogio_interface;
    connect(&relogio_interface, &QTimer::timeout, [&] { ++batidas; });
    relogio_interface.start(10);
    dialogo.pesquisar->setText(QString::fromStdString(raiz.caminho().string()));
    dialogo.subdiretorio->setChecked(true);
    dialogo.lista_acoes->atualizar_acoes();  // the window falls idle
    QVERIFY(dialogo.bt_buscar->isEnabled());
    QElapsedTimer relogio;
    relogio.start();
    dialogo.bt_buscar->click();
    qInfo("busca: %lld ms, %d batidas do relógio da interface", relogio.elapsed(), batidas);
    QCOMPARE(dialogo.lista_arquivos->count(), paginas);
    dialogo.reject();
}

// The window closed while a large page is written in the background: the colours typed last
// reach the page before the program ends, and the status bar said a write was under way.
void TEntradasRuins::fechar_durante_a_gravacao_termina_a_pagina() {
    const QString pagina = escolher("fechar.html", pagina_de_linhas(8u << 20));
    QTest::keyClicks(janela_->painel().campos_cor[0], "#00FF00");
    QTest::keyClicks(janela_->painel().campos_cor[6], "#0000FF");
    QVERIFY(janela_->painel().gravacao().ocupada());
    QVERIFY(janela_->findChild<QWidget*>("gravando")->isVisibleTo(janela_.get()));
    janela_->close();
    QVERIFY(!janela_->painel().gravacao().ocupada());
    const std::string bytes = teste::ler(pagina.toStdString());
    QVERIFY(bytes.find("scrollbar-face-color:#00FF00;") != std::string::npos);
    QVERIFY(bytes.find("scrollbar-track-color:#0000FF;") != std::string::npos);
    QVERIFY2(relatos_.isEmpty(), qPrintable(relatos_.join('\n')));
}

void TEntradasRuins::cleanupTestCase() {
    janela_.reset();
    TAplicacao::definir_tratador({});
}

int main(int argc, char** argv) {
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TEntradasRuins teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_entradas_ruins.moc"
