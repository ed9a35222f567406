#include <QCloseEvent>
#include <QFileDialog>
#include <QProgressBar>
#include <QTabWidget>
#include <QUrl>
#include <exception>

#include "platform/arquivos.h"
#include "resources/compressor.h"
#include "ui/base/abrir_externo.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"
#include "ui/editor/editor_codigo.h"
#include "ui/janela/frm_principal.h"
#include "ui/previa/previa_web.h"
#include "ui/widgets/seletor_pagina.h"

namespace qlmr {

namespace {

// Only the letters a to z are compared without regard to case.
bool iguais_sem_caixa_ascii(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

void extrair_para(const QString& pasta) { extrair_arquivos(caminho_nativo(pasta)); }

}  // namespace

void Tform_principal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    // The frame is known only now; centring at creation measured the window without it.
    centralizar_formExecute();
    FormShow();
}

void Tform_principal::FormShow() {
    extrair_para(pasta_programa());
    executar_acao(QStringLiteral("parametro_abrir"));
    Web_->navegar(pagina_padrao_);
    carregar_no_editor(pagina_padrao_);
    atualizar_acoes();
}

void Tform_principal::closeEvent(QCloseEvent* evento) {
    if (!fechada_) {
        fechada_ = true;
        FormClose();
    }
    evento->accept();
}

void Tform_principal::FormClose() {
    // The colours asked for reach their pages before the program ends.
    painel_->gravacao().concluir();
    extrair_para(pasta_programa());
}

void Tform_principal::mostrar_pagina_padrao() {
    file_html_->setText(pagina_padrao_);
    Web_->navegar(pagina_padrao_);
    carregar_no_editor(pagina_padrao_);
    Editor_->definir_modificado(false);
}

void Tform_principal::carregar_no_editor(const QString& caminho) {
    Editor_->carregar_arquivo(caminho);
}

void Tform_principal::mostrar_visualizacao() {
    PageControle_->setCurrentIndex(0);
    PageControleChange();
}

void Tform_principal::PageControleChange() {
    const bool visualizacao = PageControle_->currentIndex() == 0;
    VisualizaoHTML1_->setChecked(visualizacao);
    CdigoFonte1_->setChecked(!visualizacao);
}

void Tform_principal::VisualizaoHTML1Click() {
    PageControle_->setCurrentIndex(0);
    PageControleChange();
}

void Tform_principal::CdigoFonte1Click() {
    PageControle_->setCurrentIndex(1);
    PageControleChange();
}

void Tform_principal::WebProgressChange(int progresso) {
    progresso_web_->setValue(qBound(0, progresso, 100));
}

void Tform_principal::WebBeforeNavigate2(const QString& endereco) {
    if (arquivo_existe(caminho_nativo(endereco))) file_html_->setText(endereco);
}

void Tform_principal::procurar_pagina() {
    file_htmlBeforeBrowse();
    QFileDialog& dialogo = dialogo_pagina_.obter(this);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilter(tr("Arquivos HTML'S (*.htm *.html)"));
    dialogo.selectFile(file_html_->text());
    const QString escolhido = dialogos::executar_arquivo(dialogo);
    if (!escolhido.isEmpty()) file_html_->setText(escolhido);
    file_htmlBrowse();
}

void Tform_principal::file_htmlBeforeBrowse() { arquivo_anterior_ = file_html_->text(); }

void Tform_principal::file_htmlBrowse() {
    const bool outra = file_html_->text() != arquivo_anterior_;
    // Kept on the page it was: the typed text stays in the editor.
    if (outra && !liberar_editor()) {
        file_html_->setText(arquivo_anterior_);
        return;
    }
    // The default page being left goes back to its initial state.
    if (iguais_sem_caixa_ascii(arquivo_anterior_, pagina_padrao_)) extrair_para(pasta_programa());
    if (!outra) return;
    Web_->navegar(file_html_->text());
    carregar_no_editor(file_html_->text());
    Editor_->definir_modificado(false);
}

void Tform_principal::ToolButton7Click() { abrir_documento(file_html_->text()); }

// After a link in the preview changed the current page, the editor still holds the page it
// was loaded from: its text goes back there, never over the page the link led to.
void Tform_principal::edit_salvarExecute() {
    salvar_fonte();
    Web_->navegar(file_html_->text());
}

void Tform_principal::salvar_fonte() {
    const QString& origem = Editor_->arquivo_carregado();
    Editor_->salvar_arquivo(origem.isEmpty() ? file_html_->text() : origem);
}

bool Tform_principal::liberar_editor() {
    if (!Editor_->modificado() || !Editor_->difere_do_arquivo()) return true;
    const auto resposta = dialogos::perguntar_alteracao(
        this, tr("O código fonte foi alterado. Deseja salvar as alterações?"),
        QStringLiteral("Quilmaro Profissional"));
    if (resposta == dialogos::TRespostaAlteracao::cancelar) return false;
    if (resposta == dialogos::TRespostaAlteracao::salvar) {
        // A save that fails keeps the text and the change does not happen.
        try {
            salvar_fonte();
        } catch (const std::exception& erro) {
            dialogos::mensagem(this, QString::fromUtf8(erro.what()),
                               QStringLiteral("Quilmaro Profissional"), QMessageBox::Critical);
            return false;
        }
    }
    // The reload that follows brings the page's text: nothing of the editor's is pending.
    Editor_->definir_modificado(false);
    return true;
}

void Tform_principal::edit_salvarcomoExecute() {
    const QString destino = executar_salvar(tr("Arquivo HTML (*.html)"), QStringLiteral("html"));
    if (destino.isEmpty()) return;
    Editor_->salvar_arquivo(destino);
    Web_->navegar(file_html_->text());
}

}  // namespace qlmr
