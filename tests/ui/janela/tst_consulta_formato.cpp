// The Restaurar rule's question: answered at once from a page's start, and for a large page whose
// block lies past its first 64 KiB, by a worker, while the last answer stands.
#include <QTest>
#include <string>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_moderno.h"
#include "ui/janela/consulta_formato.h"

using namespace qlmr;

class TTesteConsultaFormato : public QObject {
    Q_OBJECT
  private slots:
    void pagina_pequena_na_hora_e_grande_no_fundo();
};

void TTesteConsultaFormato::pagina_pequena_na_hora_e_grande_no_fundo() {
    teste::TPastaTemporaria pasta;
    const std::string pequena = pasta / "pequena.html";
    const std::string grande = pasta / "grande.html";
    const std::string bloco = texto_bloco_moderno({"#FF0000"}, "\n");
    const std::string enchimento = std::string(200000, 'x') + "\n";
    teste::gravar(pequena, "<head>" + bloco + "</head>");
    teste::gravar(grande, enchimento + bloco);

    TConsultaFormato consulta;
    QVERIFY(consulta.gerada(pequena));
    QVERIFY(!consulta.lendo());

    // Not known yet: no block is claimed, and the page is read on the worker.
    QVERIFY(!consulta.gerada(grande));
    QVERIFY(consulta.lendo());
    QTRY_VERIFY(consulta.gerada(grande));

    // Changed again: the last answer stands while the new state is read.
    teste::gravar(grande, enchimento + enchimento + "x");
    QVERIFY(consulta.gerada(grande));
    QTRY_VERIFY(!consulta.gerada(grande));
    QVERIFY(!consulta.gerada(pasta / "nao-existe.html"));
}

QTEST_MAIN(TTesteConsultaFormato)
#include "tst_consulta_formato.moc"
