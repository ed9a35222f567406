/*
 * Sends every way the user enters text (typed keys, the paste shortcut, input method commits, the
 * X11 middle-button paste and the menu's Paste) through inserir_do_usuario, which keeps the first
 * line, upper-cases it and trims it to the room left under max_usuario. Cursor keys, deletion and
 * setText from the program go to QLineEdit untouched.
 */
#include "ui/widgets/campo_codigo.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

namespace qlmr {

namespace {

// A single-line field takes a pasted text up to its first line break.
QString primeira_linha(const QString& texto) {
    static const QRegularExpression quebra(QStringLiteral("[\r\n]"));
    const qsizetype fim = texto.indexOf(quebra);
    return fim < 0 ? texto : texto.left(fim);
}

bool texto_digitado(const QKeyEvent& evento) {
    // Shortcut chords are left to QLineEdit.
    if (evento.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString texto = evento.text();
    if (texto.isEmpty()) return false;
    // Backspace, Tab and Return carry control characters, so they also fall through.
    for (QChar c : texto)
        if (!c.isPrint()) return false;
    return true;
}

}  // namespace

TCampoCodigo::TCampoCodigo(QWidget* pai) : QLineEdit(pai) {
    // Dropped text would bypass the rule; a seven-character code has no use for it.
    setAcceptDrops(false);
}

void TCampoCodigo::inserir_do_usuario(const QString& texto) {
    if (isReadOnly()) return;
    // The selection counts as free room, since insert replaces it: text "#AB12" with "12" selected
    // gives 7 - (5 - 2) = 4. A longer program-set text makes this negative, clamped to zero below.
    const qsizetype livre = max_usuario - (text().size() - selectedText().size());
    const QString cabe = primeira_linha(texto).toUpper().left(qMax<qsizetype>(livre, 0));
    if (!cabe.isEmpty()) insert(cabe);
}

void TCampoCodigo::colar() { inserir_do_usuario(QGuiApplication::clipboard()->text()); }

void TCampoCodigo::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Paste)) {
        colar();
    } else if (texto_digitado(*evento)) {
        inserir_do_usuario(evento->text());
    } else {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    evento->accept();
}

void TCampoCodigo::inputMethodEvent(QInputMethodEvent* evento) {
    // Only a plain commit is taken; while composing, QLineEdit keeps showing the preedit.
    if (evento->preeditString().isEmpty() && evento->replacementLength() == 0 &&
        !evento->commitString().isEmpty()) {
        inserir_do_usuario(evento->commitString());
        evento->accept();
        return;
    }
    QLineEdit::inputMethodEvent(evento);
}

void TCampoCodigo::mouseReleaseEvent(QMouseEvent* evento) {
    // The X11 selection paste on the middle button goes through the same rule.
    QClipboard* area = QGuiApplication::clipboard();
    if (evento->button() == Qt::MiddleButton && area->supportsSelection()) {
        // Without deselecting, the pasted text would replace the selection instead of going at the
        // click.
        deselect();
        setCursorPosition(cursorPositionAt(evento->position().toPoint()));
        inserir_do_usuario(area->text(QClipboard::Selection));
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void TCampoCodigo::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* colar_acao = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Drops QLineEdit's own paste so only colar runs.
        disconnect(colar_acao, &QAction::triggered, nullptr, nullptr);
        connect(colar_acao, &QAction::triggered, this, &TCampoCodigo::colar);
    }
    menu->popup(evento->globalPos());
}

}  // namespace qlmr
