/*
 * Runs the main window's Open and Save file dialogs. Each kind has one dialog, built on first use
 * and reused on every later call. Both commands go through a shared helper. It sets the mode,
 * filter and suffix, and starts in the last file it returned or else in the caller's initial
 * folder. It then remembers the chosen path for the next call.
 */
#include <QFileDialog>
#include <QFileInfo>

#include "platform/pasta_arquivos.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"
#include "ui/janela/frm_principal.h"

namespace qlmr {

namespace {

// Save_ and Open_ are separate states, so the file last saved does not steer the Open dialog, and
// the reverse.
QString executar(QWidget* pai, TDialogoArquivoJanela& estado, QFileDialog::AcceptMode modo,
                 const QString& filtro, const QString& sufixo, const QString& pasta_inicial) {
    QFileDialog& dialogo = estado.obter(pai);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setNameFilter(filtro);
    dialogo.setDefaultSuffix(sufixo);
    // The file chosen last time, folder included, comes before the command's initial folder.
    if (!estado.ultimo_arquivo.isEmpty()) {
        dialogo.setDirectory(QFileInfo(estado.ultimo_arquivo).absolutePath());
        dialogo.selectFile(estado.ultimo_arquivo);
    } else if (!pasta_inicial.isEmpty()) {
        dialogo.setDirectory(pasta_inicial);
    }
    const QString escolhido = dialogos::executar_arquivo(dialogo);
    // A cancelled run returns empty and keeps the remembered file, so the next call still starts
    // from the last real choice.
    if (!escolhido.isEmpty()) estado.ultimo_arquivo = escolhido;
    return escolhido;
}

}  // namespace

QFileDialog& TDialogoArquivoJanela::obter(QWidget* janela) {
    // The window is the parent. Later calls get the same dialog, whose settings the helper sets
    // again each time.
    if (!dialogo) dialogo = new QFileDialog(janela);
    return *dialogo;
}

QString Tform_principal::pasta_programa() { return caminho_qt(pasta_arquivos_programa()); }

QString Tform_principal::executar_salvar(const QString& filtro, const QString& sufixo,
                                         const QString& pasta_inicial) {
    return executar(this, Save_, QFileDialog::AcceptSave, filtro, sufixo, pasta_inicial);
}

QString Tform_principal::executar_abrir(const QString& filtro, const QString& sufixo,
                                        const QString& pasta_inicial) {
    return executar(this, Open_, QFileDialog::AcceptOpen, filtro, sufixo, pasta_inicial);
}

}  // namespace qlmr
