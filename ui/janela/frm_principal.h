#pragma once
// The main window `Tform_principal`: menus, tool bar, the action list `funcao`, the colour panel,
// the page chooser, the preview `Web` and the source editor `Editor`, on two tabs. It knows none
// of the commands that act on it: they reach it through the interfaces it implements.
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "ui/base/acoes.h"
#include "ui/editor/editor_codigo.h"
#include "ui/janela/janela_dialogos.h"
#include "ui/janela/janela_estilos.h"
#include "ui/janela/painel_cores.h"
#include "ui/previa/previa_web.h"
#include "ui/widgets/barra_aviso.h"
#include "ui/widgets/seletor_pagina.h"

class QFileDialog;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QToolBar;

namespace qlmr {

class TExibicaoJanela;

// One of the window's file dialogs (`Open`, `Save`, the page chooser's): it offers the file
// chosen at its last use again, folder included, ahead of the initial folder a command gives.
// The dialog is made once and kept for the window's life: closing a file dialog waits for the
// thread that reads its folder, which in a large folder held the window for a third of a second.
struct TDialogoArquivoJanela {
    QString ultimo_arquivo;
    QFileDialog* dialogo = nullptr;  // owned by the window; made at first use

    QFileDialog& obter(QWidget* janela);
};

class Tform_principal : public QMainWindow,
                        public THospedePainel,
                        public TJanelaEstilos,
                        public TJanelaDialogos {
    Q_OBJECT
  public:
    explicit Tform_principal(QWidget* pai = nullptr);
    ~Tform_principal() override;

    // The start-up steps that need the commands in place; run once they are wired.
    void FormCreate();

    // --- Actions (`funcao`, in list order) ---
    // The action of that object name ("novo", "abrir", "edit_salvar", ...), or nullptr.
    QAction* acao(const QString& nome) const;
    // Runs the update rule, then the action only when it is enabled; true when it ran.
    bool executar_acao(const QString& nome);
    // Every update rule, in list order.
    void atualizar_acoes();
    TListaAcoes& acoes() override { return *funcao_; }
    QAction* item(const QString& nome) const override;

    // --- Controls ---
    TPainelCores& painel() override { return *painel_; }
    TEditorCodigo& editor() override { return *Editor_; }
    TPrevia& previa() { return *Web_; }
    TSeletorPagina& seletor() { return *file_html_; }
    QTabWidget& abas() { return *PageControle_; }
    // The notices above the preview: a DOCTYPE the classic block hides, and what the preview
    // paints while the classic format is on.
    TBarraAviso& aviso_doctype() { return *aviso_doctype_; }
    TBarraAviso& aviso_classico() { return *aviso_classico_; }
    QMenu& menu_reabrir() override { return *Reabrir1_; }
    QWidget* widget() override { return this; }

    // --- Status bar `barra_estado` and title ---
    void definir_painel_estado(int indice, const QString& texto) override;
    QString painel_estado(int indice) const;

    // --- Fields ---
    QString arquivo_estilo() const override { return arquivo_estilo_; }
    // The title is "Quilmaro Profissional <versão>", followed by " - <nome>" for a style file.
    void definir_arquivo_estilo(const QString& caminho) override;
    QString pagina_padrao() const override { return pagina_padrao_; }

    // Where the carried files and the Estilos folder live. Ends with "/".
    static QString pasta_programa();

    QString executar_salvar(const QString& filtro, const QString& sufixo,
                            const QString& pasta_inicial = {}) override;
    QString executar_abrir(const QString& filtro, const QString& sufixo,
                           const QString& pasta_inicial = {}) override;

    // Puts the default page into file_html, navigates Web to it, loads Editor and clears the
    // modified mark.
    void mostrar_pagina_padrao() override;
    // The preview tab in front.
    void mostrar_visualizacao() override;

    // THospedePainel
    QString pagina_atual() const override;
    TExibicao* exibicao() override;
    // Asks to save, discard or keep text typed in the editor and not yet saved.
    bool liberar_editor() override;
    // The item "Formato Moderno" as it is ticked.
    TFormato formato() const override;
    // Once per page in a run: the notice above the preview.
    void avisar_doctype(const QString& pagina) override;

  protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void criar_acoes();
    void criar_regras();
    void ligar_acoes();
    void criar_menus();
    void criar_barra_ferramentas();
    void criar_controles();
    void criar_barra_estado();
    void definir_titulo(const QString& nome_estilo);
    void carregar_no_editor(const QString& caminho);
    void definir_regra(const QString& nome, std::function<bool()> regra);
    void criar_avisos();
    void atualizar_avisos();
    void usar_formato_moderno();

    // --- Handlers ---
    void FormShow();
    void FormClose();
    void PageControleChange();
    void VisualizaoHTML1Click();
    void CdigoFonte1Click();
    void WebProgressChange(int progresso);
    void WebBeforeNavigate2(const QString& endereco);
    void procurar_pagina();
    void file_htmlBeforeBrowse();
    void file_htmlBrowse();
    void ToolButton7Click();
    void centralizar_formExecute();
    void edit_salvarExecute();
    void salvar_fonte();
    void edit_salvarcomoExecute();

    TListaAcoes* funcao_ = nullptr;
    // Items bound to no action, found by object name through item().
    QAction* b_salvar_ = nullptr;              // tool button "Salvar Estilos"
    QAction* ToolButton7_ = nullptr;           // "Visualizar Internet Explorer"
    QAction* ToolButton8_ = nullptr;           // "Ajuda"
    QAction* bot_sair_ = nullptr;              // "Sair"
    QAction* Sair1_ = nullptr;                 // "&Sair"
    QAction* VisualizaoHTML1_ = nullptr;       // "Visualização HTML"
    QAction* CdigoFonte1_ = nullptr;           // "Editor Código Fonte"
    QAction* VisualizaoBroswerIE1_ = nullptr;  // "Visualização Internet Explorer" (F12)
    QAction* Ajuda2_ = nullptr;                // "Ajuda" (F1)
    QAction* WebSite1_ = nullptr;              // "&Web Site"
    QAction* Sobre1_ = nullptr;                // "Sobre"

    QMenu* Reabrir1_ = nullptr;  // "Reabrir Estilos"
    QMenu* submenu_ = nullptr;   // the editor's popup menu

    TPainelCores* painel_ = nullptr;
    TSeletorPagina* file_html_ = nullptr;
    TPrevia* Web_ = nullptr;
    TEditorCodigo* Editor_ = nullptr;
    QTabWidget* PageControle_ = nullptr;
    QProgressBar* progresso_web_ = nullptr;
    QLabel* paineis_estado_[2] = {};
    TBarraAviso* aviso_doctype_ = nullptr;
    TBarraAviso* aviso_classico_ = nullptr;
    bool aviso_classico_fechado_ = false;  // closed by the user: hidden until the next start
    QSet<QString> paginas_avisadas_;       // pages whose DOCTYPE notice was shown this run

    QString arquivo_estilo_;    // current style file; empty when none
    QString pagina_padrao_;     // the default page beside the program
    QString arquivo_anterior_;  // the chooser's page as it was when its dialog opened
    TDialogoArquivoJanela Open_;
    TDialogoArquivoJanela Save_;
    TDialogoArquivoJanela dialogo_pagina_;

    std::unique_ptr<TExibicaoJanela> exibicao_;
    bool mostrada_ = false;
    bool fechada_ = false;
};

}  // namespace qlmr
