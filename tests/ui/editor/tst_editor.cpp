// The source editor as a user meets it: pages come back byte for byte, the modified mark
// follows the user's typing only, and style blocks are highlighted as CSS.
#include <QTest>
#include <QTextBlock>

#include "comum/pasta_temporaria.h"
#include "engine/erros.h"
#include "ui/editor/editor_codigo.h"

using namespace qlmr;

// Each slot ending in _data fills rows for its partner, which reads them with QFETCH and runs once
// per row.
class TTesteEditor : public QObject {
    Q_OBJECT
  private slots:
    void linhas_e_quebra_data();
    void linhas_e_quebra();
    void carregar_e_salvar_devolve_os_bytes_data();
    void carregar_e_salvar_devolve_os_bytes();
    void arquivo_misto_volta_em_crlf();
    void pagina_8_bits_e_mostrada_byte_a_byte();
    void carregar_e_salvar_nao_mexem_na_marca();
    void arquivo_ausente_e_erro_de_abertura();
    void bloco_de_estilo_usa_cores_css();
    void cores_definidas_chegam_ao_realce();
    void margem_segue_as_opcoes();
    void pagina_grande_e_realcada_aos_poucos();
    void edicao_durante_o_realce_aos_poucos();
    void pagina_enorme_fica_sem_realce();
    void pagina_grande_e_mostrada_em_parte_sem_edicao_data();
    void pagina_grande_e_mostrada_em_parte_sem_edicao();
};

namespace {

// The format the highlighter gave the character at `coluna` of line `linha`.
QTextCharFormat formato_em(const TEditorCodigo& editor, int linha, int coluna) {
    // Scans the layout's format ranges and returns the first one that contains the column; a
    // character the highlighter left alone gets a default QTextCharFormat.
    const QTextBlock bloco = editor.document()->findBlockByNumber(linha);
    for (const QTextLayout::FormatRange& r : bloco.layout()->formats())
        if (coluna >= r.start && coluna < r.start + r.length) return r.format;
    return QTextCharFormat();
}

// Many plain lines, then a style block whose CSS state must carry over from the lines above.
QByteArray pagina_com_estilo_no_fim(qsizetype bytes) {
    QByteArray pagina = "<html>\r\n";
    while (pagina.size() < bytes) pagina += "<p class=\"x\">a &amp; b</p>\r\n";
    // The page ends with these lines: the style opener, "b {", "color:#00FF00;", "}", "</style>"
    // and an empty last line. This is why the tests below find the property line at blockCount() -
    // 4.
    return pagina + "<style type=\"text/css\">\r\nb {\r\ncolor:#00FF00;\r\n}\r\n</style>\r\n";
}

}  // namespace

void TTesteEditor::linhas_e_quebra_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("quebra");
    // The break styles are compared as int so that the data rows can carry them through QFETCH.
    const int crlf = int(TEstiloQuebra::crlf), lf = int(TEstiloQuebra::lf),
              cr = int(TEstiloQuebra::cr);
    // Input with no break at all reports crlf, so crlf is the fallback style.
    QTest::newRow("vazio") << QByteArray() << QStringList{} << crlf;
    QTest::newRow("sem quebra") << QByteArray("a") << QStringList{"a"} << crlf;
    // A trailing break produces a final empty line, which keeps the break for the round trip.
    QTest::newRow("crlf final") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""} << crlf;
    QTest::newRow("lf") << QByteArray("a\nb") << QStringList{"a", "b"} << lf;
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{"a", "b", ""} << cr;
    // LF followed by CR counts as two breaks, not one, and this mix of kinds falls back to crlf.
    QTest::newRow("lf cr sao duas") << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << crlf;
    QTest::newRow("so quebra") << QByteArray("\n") << QStringList{"", ""} << lf;
}

void TTesteEditor::linhas_e_quebra() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, linhas);
    QFETCH(int, quebra);
    const TTextoPagina pagina = ler_texto_pagina(bytes);
    QCOMPARE(pagina.linhas, linhas);
    QCOMPARE(int(pagina.quebra), quebra);
}

void TTesteEditor::carregar_e_salvar_devolve_os_bytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("crlf") << QByteArray("<html>\r\n<body>\r\n</body>\r\n</html>\r\n");
    QTest::newRow("lf") << QByteArray("<html>\n<body>\n\n</html>");
    QTest::newRow("cr") << QByteArray("<html>\r<body>\r</html>\r");
    // A UTF-8 byte order mark and a non-breaking space must come back unchanged.
    QTest::newRow("utf-8 com bom") << QByteArray("\xEF\xBB\xBF<p>ação\xC2\xA0já</p>\n");
    // These bytes are not valid UTF-8, so the page is read as 8-bit.
    QTest::newRow("8 bits") << QByteArray("<p>a\xE7\xE3o \xA0 \xFF</p>\r\n\x80\x81");
    QTest::newRow("vazio") << QByteArray();
    // The explicit length of 6 keeps the embedded NUL, which the char-pointer constructor would
    // cut off.
    QTest::newRow("byte nulo") << QByteArray("a\0b\r\nc", 6);
    // The literal is split so that "\xA8b" is not read as one longer hex escape. The Unicode line
    // and paragraph separators must not be saved as breaks.
    QTest::newRow("separadores unicode") << QByteArray(
        "a\xE2\x80\xA8"
        "b\xE2\x80\xA9"
        "c\n");
    QTest::newRow("tabulacao e espacos") << QByteArray("\t<a>  \t\n");
}

void TTesteEditor::carregar_e_salvar_devolve_os_bytes() {
    QFETCH(QByteArray, bytes);
    teste::TPastaTemporaria pasta;
    const std::string origem = pasta / "p.html", destino = pasta / "q.html";
    teste::gravar(origem, bytes.toStdString());
    TEditorCodigo editor;
    editor.carregar_arquivo(QString::fromStdString(origem));
    editor.salvar_arquivo(QString::fromStdString(destino));
    // The comparison is byte for byte, so any rewriting of breaks, BOM or encoding fails this row.
    QCOMPARE(QByteArray::fromStdString(teste::ler(destino)), bytes);
}

void TTesteEditor::arquivo_misto_volta_em_crlf() {
    teste::TPastaTemporaria pasta;
    const std::string caminho = pasta / "p.html";
    // Three different break kinds appear in the file. Each one splits a line, and saving writes
    // all of them as CRLF; no break is added after "d" because it had none.
    teste::gravar(caminho, "a\r\nb\nc\rd");
    TEditorCodigo editor;
    editor.carregar_arquivo(QString::fromStdString(caminho));
    QCOMPARE(editor.linhas(), (QStringList{"a", "b", "c", "d"}));
    editor.salvar_arquivo(QString::fromStdString(caminho));
    QCOMPARE(teste::ler(caminho), std::string("a\r\nb\r\nc\r\nd"));
}

void TTesteEditor::pagina_8_bits_e_mostrada_byte_a_byte() {
    // The "\xE1 " pair is invalid UTF-8, so each byte is shown as the code point of the same
    // value: \xE1 becomes "á" and \xC3 becomes "Ã".
    const TTextoPagina pagina = ler_texto_pagina("ol\xE1 \xC3");
    QVERIFY(!pagina.utf8);
    QCOMPARE(pagina.linhas.value(0), QString::fromUtf8("olá Ã"));
    // The same word, written as valid UTF-8 in the source, is detected as UTF-8.
    QVERIFY(ler_texto_pagina("olá").utf8);
}

void TTesteEditor::carregar_e_salvar_nao_mexem_na_marca() {
    teste::TPastaTemporaria pasta;
    const QString caminho = QString::fromStdString(pasta / "p.html");
    teste::gravar(caminho.toStdString(), "x\n");
    TEditorCodigo editor;
    editor.carregar_arquivo(caminho);
    // Only typing sets the mark. Once it is set, loading the same file again or saving it leaves
    // it set.
    QVERIFY(!editor.modificado());
    editor.setFocus();
    QTest::keyClicks(&editor, "abc");
    QVERIFY(editor.modificado());
    editor.carregar_arquivo(caminho);
    QVERIFY(editor.modificado());
    editor.salvar_arquivo(caminho);
    QVERIFY(editor.modificado());
}

void TTesteEditor::arquivo_ausente_e_erro_de_abertura() {
    teste::TPastaTemporaria pasta;
    TEditorCodigo editor;
    const std::string caminho = pasta / "nada.html";
    try {
        editor.carregar_arquivo(QString::fromStdString(caminho));
        // QFAIL is reached only if loading did not throw.
        QFAIL("no error");
    } catch (const erro_arquivo& erro) {
        // Only the prefix with the quoted path is checked; whatever follows ". " may vary.
        QVERIFY(std::string(erro.what()).starts_with("Cannot open file \"" + caminho + "\". "));
    }
}

void TTesteEditor::bloco_de_estilo_usa_cores_css() {
    TEditorCodigo editor;
    // STYLE and TEXT/css are in mixed case to show that entering CSS mode ignores letter case.
    editor.setPlainText(
        "<p class=x>a &amp; b</p>\n<STYLE type=\"TEXT/css\">\nBODY {\n"
        "scrollbar-face-color:#FF0000;\ncolor:#00FF00;\n}\n</style>\n<b>fim</b>");
    auto formato_em = [&](int linha, int coluna) {
        const QTextBlock bloco = editor.document()->findBlockByNumber(linha);
        for (const QTextLayout::FormatRange& r : bloco.layout()->formats())
            if (coluna >= r.start && coluna < r.start + r.length) return r.format;
        return QTextCharFormat();
    };
    TRealceHtml& realce = *editor.formatacao_principal;
    struct {
        int linha, coluna;
        QTextCharFormat esperado;
    } casos[] = {
        {0, 1, realce.formato(TAtributoHtml::palavra_reservada)},
        {0, 3, realce.formato(TAtributoHtml::identificador)},
        {0, 13, realce.formato(TAtributoHtml::e_comercial)},
        {3, 2, realce.formato(TAtributoCss::propriedade_indefinida)},
        {3, 22, realce.formato(TAtributoCss::valor_cor)},
        {4, 1, realce.formato(TAtributoCss::propriedade)},
        {7, 1, realce.formato(TAtributoHtml::palavra_reservada)},
    };
    for (const auto& caso : casos) {
        const QTextCharFormat achado = formato_em(caso.linha, caso.coluna);
        // Only the foreground and the weight are compared, not the whole format.
        QCOMPARE(achado.foreground(), caso.esperado.foreground());
        QCOMPARE(achado.fontWeight(), caso.esperado.fontWeight());
    }
}

void TTesteEditor::cores_definidas_chegam_ao_realce() {
    TEditorCodigo editor;
    editor.setPlainText("<style type=\"text/css\">\nb {scrollbar-arrow-color:#123456;}\n</style>");
    // The colour changes after the text is set. QTRY_VERIFY polls, so the repaint may land after
    // this call returns. Column 3 is where the property starts, after "b {".
    editor.formatacao_principal->definir_cor(TAtributoCss::propriedade_indefinida, Qt::darkCyan);
    const QTextBlock bloco = editor.document()->findBlockByNumber(1);
    const auto pintada = [&] {
        for (const QTextLayout::FormatRange& r : bloco.layout()->formats())
            if (r.start == 3 && r.format.foreground().color() == QColor(Qt::darkCyan)) return true;
        return false;
    };
    QTRY_VERIFY(pintada());
}

void TTesteEditor::margem_segue_as_opcoes() {
    TEditorCodigo editor;
    editor.setPlainText(QString("x\n").repeated(120));
    // 120 lines need three digits of line numbers, so switching the numbers off visibly narrows
    // the margin.
    const int com_numeros = editor.largura_margem();
    editor.definir_numeros_linhas(false);
    QVERIFY(editor.largura_margem() < com_numeros);
    editor.definir_cor_fundo(QColor("#102030"));
    QCOMPARE(editor.cor_fundo(), QColor("#102030"));
    editor.definir_cor_linha_ativa(QColor("#FFFFE1"));
    // The active-line colour shows up as the background of the first extra selection.
    QCOMPARE(editor.extraSelections().value(0).format.background().color(), QColor("#FFFFE1"));
}

void TTesteEditor::pagina_grande_e_realcada_aos_poucos() {
    teste::TPastaTemporaria pasta;
    const std::string origem = pasta / "p.html", destino = pasta / "q.html";
    // The page is three times limite_imediato, so highlighting is still unfinished when loading
    // returns.
    const QByteArray bytes = pagina_com_estilo_no_fim(3 * TRealceHtml::limite_imediato);
    teste::gravar(origem, bytes.toStdString());
    TEditorCodigo editor;
    editor.show();
    editor.carregar_arquivo(QString::fromStdString(origem));
    QVERIFY(!editor.modificado());
    TRealceHtml& realce = *editor.formatacao_principal;
    // The first lines are highlighted before the window paints; the rest follows in idle time.
    QCOMPARE(formato_em(editor, 1, 1).foreground(),
             realce.formato(TAtributoHtml::palavra_reservada).foreground());
    // Right after loading, the pass is not complete; QTRY_VERIFY then lets the event loop run
    // until it is.
    QVERIFY(!realce.realce_concluido());
    QTRY_VERIFY(realce.realce_concluido());
    // Given the tail built by pagina_com_estilo_no_fim, this block is "color:#00FF00;". It is
    // highlighted as a property only if the CSS state was carried over every line above it.
    const int propriedade = editor.document()->blockCount() - 4;
    QCOMPARE(formato_em(editor, propriedade, 1).foreground(),
             realce.formato(TAtributoCss::propriedade).foreground());
    // Changing a colour restarts the pass. The test waits again, then checks both the last and the
    // first lines.
    realce.definir_cor(TAtributoCss::propriedade, Qt::darkCyan);
    QTRY_VERIFY(realce.realce_concluido());
    QCOMPARE(formato_em(editor, propriedade, 1).foreground().color(), QColor(Qt::darkCyan));
    QCOMPARE(formato_em(editor, 1, 1).foreground(),
             realce.formato(TAtributoHtml::palavra_reservada).foreground());
    editor.salvar_arquivo(QString::fromStdString(destino));
    QCOMPARE(QByteArray::fromStdString(teste::ler(destino)), bytes);
    // The page is saved byte for byte and the mark stays clear, so highlighting never counts as an
    // edit.
    QVERIFY(!editor.modificado());
}

void TTesteEditor::edicao_durante_o_realce_aos_poucos() {
    teste::TPastaTemporaria pasta;
    const std::string origem = pasta / "p.html";
    teste::gravar(origem, pagina_com_estilo_no_fim(3 * TRealceHtml::limite_imediato).toStdString());
    TEditorCodigo editor;
    editor.show();
    editor.carregar_arquivo(QString::fromStdString(origem));
    TRealceHtml& realce = *editor.formatacao_principal;
    // An open comment typed at the top, then closed again, while the pass is under way.
    QTextCursor cursor(editor.document());
    cursor.insertText("<!--");
    QCOMPARE(formato_em(editor, 1, 1).foreground(),
             realce.formato(TAtributoHtml::comentario).foreground());
    cursor.insertText("-->");
    QTRY_VERIFY(realce.realce_concluido());
    QCOMPARE(formato_em(editor, 1, 1).foreground(),
             realce.formato(TAtributoHtml::palavra_reservada).foreground());
    // The CSS at the end must still be right after the pass was disturbed by the edits.
    const int propriedade = editor.document()->blockCount() - 4;
    QCOMPARE(formato_em(editor, propriedade, 1).foreground(),
             realce.formato(TAtributoCss::propriedade).foreground());
}

void TTesteEditor::pagina_enorme_fica_sem_realce() {
    teste::TPastaTemporaria pasta;
    const std::string enorme = pasta / "enorme.html", pequena = pasta / "p.html";
    // The page is about 110% of limite_realce.
    const QByteArray bytes = pagina_com_estilo_no_fim(TRealceHtml::limite_realce / 10 * 11);
    teste::gravar(enorme, bytes.toStdString());
    teste::gravar(pequena, "<p>x</p>\n");
    TEditorCodigo editor;
    editor.carregar_arquivo(QString::fromStdString(enorme));
    TRealceHtml& realce = *editor.formatacao_principal;
    QVERIFY(realce.realce_desligado());
    QVERIFY(realce.realce_concluido());
    // The second block carries no formats at all, so nothing was highlighted.
    QVERIFY(editor.document()->firstBlock().next().layout()->formats().isEmpty());
    editor.salvar_arquivo(QString::fromStdString(pasta / "q.html"));
    QCOMPARE(QByteArray::fromStdString(teste::ler(pasta / "q.html")), bytes);
    // A page of ordinary size is highlighted again, at once.
    editor.carregar_arquivo(QString::fromStdString(pequena));
    // Loading a small page turns highlighting back on, and it takes effect at once without
    // waiting.
    QVERIFY(!realce.realce_desligado());
    QCOMPARE(formato_em(editor, 0, 1).foreground(),
             realce.formato(TAtributoHtml::palavra_reservada).foreground());
}

void TTesteEditor::pagina_grande_e_mostrada_em_parte_sem_edicao_data() {
    QTest::addColumn<QByteArray>("bytes");
    // This row is one byte over limite_edicao. The next row is a single line one byte over
    // limite_linha.
    QTest::newRow("muitas linhas") << pagina_com_estilo_no_fim(TEditorCodigo::limite_edicao + 1);
    QTest::newRow("uma linha longa")
        << "<p>\r\n" + QByteArray(TEditorCodigo::limite_linha + 1, 'x') + "\r\n</p>";
}

void TTesteEditor::pagina_grande_e_mostrada_em_parte_sem_edicao() {
    QFETCH(QByteArray, bytes);
    teste::TPastaTemporaria pasta;
    const QString grande = QString::fromStdString(pasta / "grande.html"),
                  copia = QString::fromStdString(pasta / "copia.html"),
                  pequena = QString::fromStdString(pasta / "p.html");
    teste::gravar(grande.toStdString(), bytes.toStdString());
    teste::gravar(pequena.toStdString(), "<p>x</p>\n");
    TEditorCodigo editor;
    editor.show();
    editor.carregar_arquivo(grande);
    // The pointer is kept so that the warning can be checked again after a small page is loaded.
    auto* aviso = editor.findChild<QWidget*>("aviso_pagina_grande");
    QVERIFY(editor.pagina_grande());
    QVERIFY(editor.isReadOnly());
    QVERIFY(aviso && aviso->isVisible());
    // Only part of the page is in the document. characterCount() counts the final paragraph
    // separator, hence the + 1.
    QVERIFY(editor.document()->characterCount() <= TEditorCodigo::trecho_mostrado + 1);
    // The first line shown is the bytes before the first '\r', read as Latin-1.
    QCOMPARE(editor.linhas().value(0), QString::fromLatin1(bytes.left(bytes.indexOf('\r'))));
    QTest::keyClicks(&editor, "abc");
    // The editor is read-only, so the typed keys change nothing and the mark stays clear.
    QVERIFY(!editor.modificado());
    // Saved elsewhere, the whole page goes; over itself, nothing changes.
    editor.salvar_arquivo(copia);
    QCOMPARE(QByteArray::fromStdString(teste::ler(copia.toStdString())), bytes);
    editor.salvar_arquivo(grande);
    QCOMPARE(QByteArray::fromStdString(teste::ler(grande.toStdString())), bytes);
    // A page of ordinary size is editable again.
    editor.carregar_arquivo(pequena);
    QVERIFY(!editor.pagina_grande());
    QVERIFY(!editor.isReadOnly());
    QVERIFY(aviso->isHidden());
    // The trailing "\n" of the small page gives an empty last line.
    QCOMPARE(editor.linhas(), (QStringList{"<p>x</p>", ""}));
}

QTEST_MAIN(TTesteEditor)
#include "tst_editor.moc"
