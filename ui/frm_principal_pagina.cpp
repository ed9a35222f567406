#include <QCloseEvent>
#include <QFileDialog>
#include <QUrl>

#include "platform/arquivos.h"
#include "resources/compressor.h"
#include "ui/abrir_externo.h"
#include "ui/caminho_nativo.h"
#include "ui/dialogos.h"
#include "ui/frm_principal.h"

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
    Web->navegar(pagina_padrao);
    carregar_no_editor(pagina_padrao);
    atualizar_acoes();
}

void Tform_principal::closeEvent(QCloseEvent* evento) {
    if (!fechada_) {
        fechada_ = true;
        FormClose();
    }
    evento->accept();
}

void Tform_principal::FormClose() { extrair_para(pasta_programa()); }

void Tform_principal::mostrar_pagina_padrao() {
    file_html->setText(pagina_padrao);
    Web->navegar(pagina_padrao);
    carregar_no_editor(pagina_padrao);
    Editor->definir_modificado(false);
}

void Tform_principal::carregar_no_editor(const QString& caminho) {
    Editor->carregar_arquivo(caminho);
}

void Tform_principal::PageControleChange() {
    const bool visualizacao = PageControle->currentIndex() == 0;
    VisualizaoHTML1->setChecked(visualizacao);
    CdigoFonte1->setChecked(!visualizacao);
}

void Tform_principal::VisualizaoHTML1Click() {
    PageControle->setCurrentIndex(0);
    PageControleChange();
}

void Tform_principal::CdigoFonte1Click() {
    PageControle->setCurrentIndex(1);
    PageControleChange();
}

void Tform_principal::WebProgressChange(int progresso) {
    progresso_web->setValue(qBound(0, progresso, 100));
}

void Tform_principal::WebBeforeNavigate2(const QString& endereco) {
    if (arquivo_existe(caminho_nativo(endereco))) file_html->setText(endereco);
}

void Tform_principal::procurar_pagina() {
    file_htmlBeforeBrowse();
    QFileDialog dialogo(this);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // The second pattern has no dot: any name ending in the letters html.
    dialogo.setNameFilter(QStringLiteral("Arquivos HTML'S (*.htm *html)"));
    dialogo.selectFile(file_html->text());
    const QString escolhido = dialogos::executar_arquivo(dialogo);
    if (!escolhido.isEmpty()) file_html->setText(escolhido);
    file_htmlBrowse();
}

void Tform_principal::file_htmlBeforeBrowse() { arquivo_anterior = file_html->text(); }

void Tform_principal::file_htmlBrowse() {
    // The default page being left goes back to its initial state.
    if (iguais_sem_caixa_ascii(arquivo_anterior, pagina_padrao)) extrair_para(pasta_programa());
    if (file_html->text() == arquivo_anterior) return;
    Web->navegar(file_html->text());
    carregar_no_editor(file_html->text());
    Editor->definir_modificado(false);
}

void Tform_principal::ToolButton7Click() { abrir_documento(file_html->text()); }

// After a link in the preview changed the current page, the editor still holds the page it
// was loaded from: its text goes back there, never over the page the link led to.
void Tform_principal::edit_salvarExecute() {
    const QString& origem = Editor->arquivo_carregado();
    Editor->salvar_arquivo(origem.isEmpty() ? file_html->text() : origem);
    Web->navegar(file_html->text());
}

void Tform_principal::edit_salvarcomoExecute() {
    const QString destino =
        executar_salvar(QStringLiteral("Arquivo HTML (*.html)"), QStringLiteral("html"));
    if (destino.isEmpty()) return;
    Editor->salvar_arquivo(destino);
    Web->navegar(file_html->text());
}

}  // namespace qlmr
