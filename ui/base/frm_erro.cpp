/*
 * Builds the error report dialog and fills it in. linha_erro formats the error's text and address.
 * TFormErro::preencher writes that line, a request for the steps taken and the support e-mail into
 * the mensagem text area, as five centred blocks. The constructor must run before preencher, since
 * preencher writes into the widget the constructor creates. preencher clears the area first, so
 * calling it again replaces the report.
 */
#include "ui/base/frm_erro.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QStyle>
#include <QTextBlockFormat>
#include <QVBoxLayout>

#include "platform/ajustes_programa.h"
#include "ui/base/icones.h"

namespace qlmr {

namespace {

// One character format for each kind of line; every format uses Arial and the colour passed in.
QTextCharFormat fonte_linha(qreal pontos, bool negrito, bool italico, const QColor& cor) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(pontos);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italico);
    f.setForeground(cor);
    return f;
}

}  // namespace

QString linha_erro(const QString& texto, quintptr endereco) {
    // Only the low 32 bits of the address are shown, zero-padded to eight hex digits and
    // upper-cased: 0x1a2b gives "00001A2B".
    const QString hex =
        QStringLiteral("%1").arg(static_cast<quint32>(endereco), 8, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("qlmr::TFormErro",
                                       "Ocorreu o Seguinte Erro: - %1 , no endereço: %2")
        .arg(texto, hex);
}

TFormErro::TFormErro(QWidget* pai) : QDialog(pai) {
    setObjectName("FormErro");
    setWindowTitle(tr("Erro de Programa !"));
    setWindowIcon(icone(QStringLiteral("erro")));
    // With CustomizeWindowHint and only the title and close hints, the window gets no minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    resize(396, 194);

    Label1 =
        new QLabel(tr("Ocorreu um erro neste programa ! Se o problema persistir contate o autor, "
                      "informando a mensagem de erro abaixo:"),
                   this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    mensagem = new QTextEdit(this);
    mensagem->setObjectName("mensagem");
    mensagem->setLineWrapMode(QTextEdit::WidgetWidth);
    mensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = mensagem->palette();
    // The text area takes the palette's tooltip background in place of the usual base colour.
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    mensagem->setPalette(p);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    BitBtn1 = botoes->button(QDialogButtonBox::Ok);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(Label1);
    coluna->addWidget(mensagem, 1);
    coluna->addWidget(botoes, 0, Qt::AlignHCenter);
    BitBtn1->setFocus();
}

void TFormErro::preencher(const QString& texto, quintptr endereco) {
    mensagem->clear();
    QTextCursor cursor(mensagem->document());
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    // The first block of the cleared document gets the centred format here, because insertBlock
    // only formats the blocks it creates itself.
    cursor.setBlockFormat(centrado);
    // The text colour follows the dialog's palette; only the e-mail line uses fixed red.
    const QColor cor_texto = palette().color(QPalette::WindowText);
    const QTextCharFormat padrao = fonte_linha(9, true, false, cor_texto);
    cursor.setBlockCharFormat(padrao);
    cursor.insertText(linha_erro(texto, endereco), padrao);
    // Each insertBlock opens a new block. The two that get no text become the blank lines between
    // the error, the request and the e-mail.
    cursor.insertBlock(centrado, padrao);
    const QTextCharFormat pedido = fonte_linha(8, false, true, cor_texto);
    cursor.insertBlock(centrado, pedido);
    cursor.insertText(
        tr("Necessito de uma descrição passo a passo do que você fez para que ocorresse "
           "esse erro. Essa informação é importantíssima para a descoberta deste "
           "problema."),
        pedido);
    cursor.insertBlock(centrado, pedido);
    const QTextCharFormat email = fonte_linha(9, true, false, Qt::red);
    cursor.insertBlock(centrado, email);
    cursor.insertText(QStringLiteral("E-mail: ") + QString::fromUtf8(ajustes::email_suporte),
                      email);
}

}  // namespace qlmr
