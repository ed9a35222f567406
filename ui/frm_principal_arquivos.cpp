#include <unistd.h>

#include <QFileDialog>
#include <QFileInfo>

#include "platform/armazem_config.h"
#include "platform/arquivos.h"
#include "ui/caminho_nativo.h"
#include "ui/dialogos.h"
#include "ui/frm_principal.h"

namespace qlmr {

namespace {

QString executar(QWidget* pai, TDialogoArquivoJanela& estado, QFileDialog::AcceptMode modo,
                 const QString& filtro, const QString& sufixo, const QString& pasta_inicial) {
    QFileDialog dialogo(pai);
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
    if (!escolhido.isEmpty()) estado.ultimo_arquivo = escolhido;
    return escolhido;
}

}  // namespace

QString Tform_principal::pasta_programa() {
    const std::string beside = qlmr::pasta_programa();
    // An installed program (its data in ../share/quilmaro) keeps the user's files in the user's
    // data folder even when its own folder is writable, as /usr/bin is for root.
    const bool instalado = arquivo_existe(beside + "../share/quilmaro");
    if (!instalado && ::access(beside.c_str(), W_OK) == 0) return caminho_qt(beside);
    return caminho_qt(pasta_dados_usuario());
}

QString Tform_principal::executar_salvar(const QString& filtro, const QString& sufixo,
                                         const QString& pasta_inicial) {
    return executar(this, Save, QFileDialog::AcceptSave, filtro, sufixo, pasta_inicial);
}

QString Tform_principal::executar_abrir(const QString& filtro, const QString& sufixo,
                                        const QString& pasta_inicial) {
    return executar(this, Open, QFileDialog::AcceptOpen, filtro, sufixo, pasta_inicial);
}

}  // namespace qlmr
