// Page writes: a small page at once, a large one on the worker, one at a time and in order, a
// waiting write replaced by a newer one for the same page, errors handed to the window, and
// nothing left undone at close.
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "ui/base/aplicacao.h"
#include "ui/janela/gravacao_fundo.h"

using namespace qlmr;

class TTesteGravacaoFundo : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void pagina_pequena_e_gravada_na_hora();
    void pagina_grande_vai_ao_fundo_em_ordem_e_a_espera_e_substituida();
    void erro_no_fundo_chega_a_janela_e_a_fila_segue();
    void concluir_faz_tudo_antes_de_fechar();

  private:
    // A write that notes its name, on whichever thread it runs.
    TGravacaoFundo::TOperacao nota(const std::string& nome) {
        return [this, nome] {
            std::lock_guard trava(mutex_);
            feitas_.push_back(nome);
            return true;
        };
    }
    TGravacaoFundo::TConclusao conclusao(const std::string& nome) {
        return [this, nome](bool) { concluidas_.push_back(nome); };
    }
    std::vector<std::string> feitas() {
        std::lock_guard trava(mutex_);
        return feitas_;
    }

    teste::TPastaTemporaria pasta_;
    std::string pequena_, grande_, outra_grande_;
    std::mutex mutex_;
    std::vector<std::string> feitas_, concluidas_;
    QStringList relatos_;
};

void TTesteGravacaoFundo::initTestCase() {
    TAplicacao::definir_tratador([this](const QString& texto, quintptr) { relatos_ << texto; });
    pequena_ = pasta_ / "pequena.html";
    grande_ = pasta_ / "grande.html";
    outra_grande_ = pasta_ / "outra.html";
    teste::gravar(pequena_, "<html></html>");
    const std::string muito(TGravacaoFundo::limite + 1, 'x');
    teste::gravar(grande_, muito);
    teste::gravar(outra_grande_, muito);
}

void TTesteGravacaoFundo::init() {
    feitas_.clear();
    concluidas_.clear();
    relatos_.clear();
}

void TTesteGravacaoFundo::pagina_pequena_e_gravada_na_hora() {
    TGravacaoFundo gravacao;
    QSignalSpy ocupacao(&gravacao, &TGravacaoFundo::ocupacao_mudou);
    gravacao.executar(pequena_, nota("a"), conclusao("a"));
    QCOMPARE(feitas(), std::vector<std::string>{"a"});
    QCOMPARE(concluidas_, std::vector<std::string>{"a"});
    QVERIFY(!gravacao.ocupada());
    QCOMPARE(ocupacao.count(), 0);
    // Its error reaches the caller at once, as any direct write's does.
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        gravacao.executar(
            pequena_, []() -> bool { throw std::runtime_error("x"); }, conclusao("nunca")));
}

void TTesteGravacaoFundo::pagina_grande_vai_ao_fundo_em_ordem_e_a_espera_e_substituida() {
    TGravacaoFundo gravacao;
    QSignalSpy ocupacao(&gravacao, &TGravacaoFundo::ocupacao_mudou);
    std::latch liberar(1);
    std::atomic<bool> no_fundo = false;
    const auto principal = QThread::currentThread();
    gravacao.executar(
        grande_,
        [&] {
            no_fundo = QThread::currentThread() != principal;
            liberar.wait();
            return nota("1")();
        },
        conclusao("1"));
    QVERIFY(gravacao.ocupada());
    QVERIFY(concluidas_.empty());
    // While the first runs: two more for the same page (the second gives way to the third),
    // one for another page, and a small page, which now waits its turn too. A write that
    // depends on what the page holds (3a, 4a) replaces none before it, but gives way to a later
    // one that decides the block by itself (3b).
    gravacao.executar(grande_, nota("2"), conclusao("2"));
    gravacao.executar(grande_, nota("3"), conclusao("3"));
    gravacao.executar(grande_, nota("3a"), conclusao("3a"), false);
    gravacao.executar(grande_, nota("3b"), conclusao("3b"));
    gravacao.executar(outra_grande_, nota("4"), conclusao("4"));
    gravacao.executar(outra_grande_, nota("4a"), conclusao("4a"), false);
    gravacao.executar(pequena_, nota("5"), conclusao("5"));
    QVERIFY(feitas().empty());
    liberar.count_down();

    QTRY_VERIFY(!gravacao.ocupada());
    QVERIFY(no_fundo);
    const std::vector<std::string> esperadas{"1", "3", "3b", "4", "4a", "5"};
    QCOMPARE(feitas(), esperadas);
    QCOMPARE(concluidas_, esperadas);
    QCOMPARE(ocupacao.count(), 2);
    QCOMPARE(ocupacao.at(0).at(0).toBool(), true);
    QCOMPARE(ocupacao.at(1).at(0).toBool(), false);
}

void TTesteGravacaoFundo::erro_no_fundo_chega_a_janela_e_a_fila_segue() {
    TGravacaoFundo gravacao;
    gravacao.executar(
        grande_, []() -> bool { throw std::runtime_error("disco cheio"); }, conclusao("nunca"));
    gravacao.executar(outra_grande_, nota("depois"), conclusao("depois"));
    QTRY_VERIFY(!gravacao.ocupada());
    QCOMPARE(relatos_.size(), 1);
    QVERIFY(relatos_.first().contains("disco cheio"));
    QCOMPARE(concluidas_, std::vector<std::string>{"depois"});
}

void TTesteGravacaoFundo::concluir_faz_tudo_antes_de_fechar() {
    TGravacaoFundo gravacao;
    gravacao.executar(grande_, nota("1"), conclusao("1"));
    gravacao.executar(outra_grande_, nota("2"), conclusao("2"));
    gravacao.concluir();
    QVERIFY(!gravacao.ocupada());
    const std::vector<std::string> esperadas{"1", "2"};
    QCOMPARE(feitas(), esperadas);
    QCOMPARE(concluidas_, esperadas);

    // Destroyed with writes waiting: they are still done.
    {
        TGravacaoFundo outra;
        outra.executar(grande_, nota("3"), conclusao("3"));
        outra.executar(outra_grande_, nota("4"), conclusao("4"));
    }
    QCOMPARE(feitas(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// The program's own application: its event handling hands an error to the window's handler.
int main(int argc, char** argv) {
    TAplicacao aplicacao(argc, argv);
    TTesteGravacaoFundo teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_gravacao_fundo.moc"
