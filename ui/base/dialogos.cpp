/*
 * Routes each file, folder, colour, message, modal and save-or-discard question either to a primed
 * answer or to the real Qt dialog. Each kind has its own first-in first-out queue: the proximo_*
 * functions fill it, and each call takes one entry through tirar, so answers are used in the order
 * they were primed. When a queue is empty, the call falls through to the real dialog. Messages and
 * questions go as "titulo|texto" into one list, which mensagens_mostradas hands over and empties.
 * The settings of the latest file dialog are kept for ultimo_dialogo_arquivo.
 */
#include "ui/base/dialogos.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <deque>

namespace qlmr::dialogos {

namespace {

std::deque<QString> arquivos_previstos;
std::deque<QString> pastas_previstas;
std::deque<std::optional<QColor>> cores_previstas;
std::deque<std::function<int(QDialog&)>> modais_previstos;
std::deque<TRespostaAlteracao> respostas_previstas;
QStringList mensagens;
std::optional<TUltimoDialogo> ultimo;

// Takes the oldest primed answer out of a queue, and gives nullopt when the queue is empty, which
// callers read as "ask the real dialog". In the colour queue each element is itself an optional,
// so a primed nullopt is still a present answer and means cancel.
template <typename T>
std::optional<T> tirar(std::deque<T>& fila) {
    if (fila.empty()) return std::nullopt;
    T valor = std::move(fila.front());
    fila.pop_front();
    return valor;
}

}  // namespace

QString executar_arquivo(QFileDialog& dialogo) {
    // The settings are recorded before any primed answer is used, so a test can check the filters
    // (joined with ";;"), the suffix, the folder and the preselected file even when no dialog
    // appears.
    TUltimoDialogo registro{dialogo.nameFilters().join(";;"),
                            dialogo.defaultSuffix(),
                            dialogo.directory().absolutePath(),
                            dialogo.selectedFiles().value(0),
                            dialogo.fileMode(),
                            dialogo.acceptMode()};
    ultimo = registro;
    if (auto previsto = tirar(arquivos_previstos)) {
        // For example, with default suffix "txt" a primed "/tmp/a" becomes "/tmp/a.txt", while
        // "/tmp/a.htm" is kept as it is.
        QString caminho = *previsto;
        // A typed name without an extension gets the dialog's default suffix, as the real
        // dialog does.
        if (!caminho.isEmpty() && !dialogo.defaultSuffix().isEmpty() &&
            QFileInfo(caminho).suffix().isEmpty())
            caminho += "." + dialogo.defaultSuffix();
        // A primed empty path stands for cancelling: nothing is selected and the empty string is
        // returned.
        if (!caminho.isEmpty()) dialogo.selectFile(caminho);
        return caminho;
    }
    if (dialogo.exec() != QDialog::Accepted) return {};
    return dialogo.selectedFiles().value(0);
}

QString escolher_pasta(QWidget* pai, const QString& titulo, const QString& inicial) {
    if (auto previsto = tirar(pastas_previstas)) return *previsto;
    return QFileDialog::getExistingDirectory(pai, titulo, inicial);
}

std::optional<QColor> escolher_cor(QWidget* pai, const QColor& inicial) {
    if (auto previsto = tirar(cores_previstas)) return *previsto;
    QColor cor = QColorDialog::getColor(inicial, pai);
    if (!cor.isValid()) return std::nullopt;
    return cor;
}

void mensagem(QWidget* pai, const QString& texto, const QString& titulo, QMessageBox::Icon icone) {
    // The message is listed before the QLMR_SEM_DIALOGOS check, so it appears in
    // mensagens_mostradas even when no box is shown.
    mensagens << titulo + "|" + texto;
    if (qEnvironmentVariableIsSet("QLMR_SEM_DIALOGOS")) return;
    QMessageBox caixa(icone, titulo, texto, QMessageBox::Ok, pai);
    caixa.exec();
}

int executar_modal(QDialog& dialogo) {
    if (auto previsto = tirar(modais_previstos)) return (*previsto)(dialogo);
    return dialogo.exec();
}

TRespostaAlteracao perguntar_alteracao(QWidget* pai, const QString& texto, const QString& titulo) {
    mensagens << titulo + "|" + texto;
    // A primed answer takes precedence over QLMR_SEM_DIALOGOS, and the question is listed among
    // the messages either way.
    if (auto previsto = tirar(respostas_previstas)) return *previsto;
    if (qEnvironmentVariableIsSet("QLMR_SEM_DIALOGOS")) return TRespostaAlteracao::cancelar;
    QMessageBox caixa(QMessageBox::Warning, titulo, texto,
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, pai);
    caixa.button(QMessageBox::Save)
        ->setText(QCoreApplication::translate("qlmr::dialogos", "Salvar"));
    caixa.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("qlmr::dialogos", "Descartar"));
    caixa.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("qlmr::dialogos", "Cancelar"));
    caixa.setDefaultButton(QMessageBox::Save);
    caixa.setEscapeButton(QMessageBox::Cancel);
    // Anything else (the box ended from outside) keeps the text.
    switch (caixa.exec()) {
        case QMessageBox::Save:
            return TRespostaAlteracao::salvar;
        case QMessageBox::Discard:
            return TRespostaAlteracao::descartar;
        default:
            return TRespostaAlteracao::cancelar;
    }
}

void proximo_arquivo(const QString& caminho) { arquivos_previstos.push_back(caminho); }
void proxima_pasta(const QString& caminho) { pastas_previstas.push_back(caminho); }
void proxima_cor(const std::optional<QColor>& cor) { cores_previstas.push_back(cor); }
void proxima_resposta(TRespostaAlteracao resposta) { respostas_previstas.push_back(resposta); }
void proximo_modal(std::function<int(QDialog&)> conduzir) {
    modais_previstos.push_back(std::move(conduzir));
}

QStringList mensagens_mostradas() {
    // Copies the list and then clears it, so each call returns only what was shown since the
    // previous one.
    QStringList mostradas = mensagens;
    mensagens.clear();
    return mostradas;
}

std::optional<TUltimoDialogo> ultimo_dialogo_arquivo() { return ultimo; }

// Shown messages do not count here; only the five answer queues must be empty.
bool respostas_consumidas() {
    return arquivos_previstos.empty() && pastas_previstas.empty() && cores_previstas.empty() &&
           modais_previstos.empty() && respostas_previstas.empty();
}

}  // namespace qlmr::dialogos
