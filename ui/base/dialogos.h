#pragma once
// Every modal question and message of the program goes through here, so that a test can prime
// the next answer instead of facing a real dialog (and can read what was shown).
#include <QColor>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qlmr::dialogos {

// Runs a prepared file dialog; returns the chosen path, or empty when cancelled.
QString executar_arquivo(QFileDialog& dialogo);
// Folder chooser; empty when cancelled.
QString escolher_pasta(QWidget* pai, const QString& titulo, const QString& inicial);
// System colour dialog; nullopt when cancelled.
std::optional<QColor> escolher_cor(QWidget* pai, const QColor& inicial);
// A modal message with caption, icon and an OK button.
void mensagem(QWidget* pai, const QString& texto, const QString& titulo, QMessageBox::Icon icone);
// Runs any other modal dialog (exec()); tests may prime a function that drives it instead.
int executar_modal(QDialog& dialogo);

// The answer to a question about changed text that is about to be replaced.
enum class TRespostaAlteracao { salvar, descartar, cancelar };
// Asks with the buttons Salvar, Descartar and Cancelar; Esc or closing the box cancels. Shown as
// a message too (see mensagens_mostradas). Unprimed with QLMR_SEM_DIALOGOS set, it cancels, so
// that nothing typed is thrown away.
TRespostaAlteracao perguntar_alteracao(QWidget* pai, const QString& texto, const QString& titulo);

// --- For tests ---
void proximo_arquivo(const QString& caminho);  // "" = the user cancels
void proxima_pasta(const QString& caminho);
void proxima_cor(const std::optional<QColor>& cor);
void proximo_modal(std::function<int(QDialog&)> conduzir);
void proxima_resposta(TRespostaAlteracao resposta);
// Messages shown since the last call, as "titulo|texto".
QStringList mensagens_mostradas();
// The last file dialog run (its settings can be checked), or nullptr.
struct TUltimoDialogo {
    QString filtro, sufixo_padrao, pasta, arquivo_selecionado;
    QFileDialog::FileMode modo;
    QFileDialog::AcceptMode aceitar;
};
std::optional<TUltimoDialogo> ultimo_dialogo_arquivo();
// True when every answer primed so far has been used.
bool respostas_consumidas();

}  // namespace qlmr::dialogos
