#pragma once
// The main window `Tform_principal`: menus, tool bar, the action list `funcao`, the colour panel,
// the page chooser, the preview `Web` and the source editor `Editor`, on two tabs.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QString>
#include <QTabWidget>
#include <QToolBar>
#include <functional>
#include <memory>

#include "ui/acoes.h"
#include "ui/editor/editor_codigo.h"
#include "ui/frm_principal_seletor.h"
#include "ui/painel_cores.h"
#include "ui/previa/previa_web.h"

namespace qlmr {

class TExibicaoJanela;

inline const QString titulo_programa = QStringLiteral("Quilmaro Profissional 1.0a");

// One of the window's file dialogs (`Open`, `Save`): it offers the file chosen at its last use
// again, folder included, ahead of the initial folder a command gives.
struct TDialogoArquivoJanela {
    QString ultimo_arquivo;
};

class Tform_principal : public QMainWindow, public THospedePainel {
    Q_OBJECT
  public:
    explicit Tform_principal(QWidget* pai = nullptr);
    ~Tform_principal() override;

    // --- Actions (`funcao`, in list order) ---
    // The action of that object name ("novo", "abrir", "edit_salvar", ...), or nullptr.
    QAction* acao(const QString& nome) const;
    // Runs the update rule, then the action only when it is enabled; true when it ran.
    bool executar_acao(const QString& nome);
    // Every update rule, in list order.
    void atualizar_acoes();
    // Sets an action's update rule (empty: always enabled).
    void definir_regra(const QString& nome, std::function<bool()> regra);
    TListaAcoes* funcao = nullptr;

    // Items bound to no action. Their click handlers are connected to `triggered`.
    QAction* b_salvar = nullptr;              // tool button "Salvar Estilos"
    QAction* ToolButton7 = nullptr;           // "Visualizar Internet Explorer"
    QAction* ToolButton8 = nullptr;           // "Ajuda"
    QAction* bot_sair = nullptr;              // "Sair"
    QAction* Sair1 = nullptr;                 // "&Sair"
    QAction* VisualizaoHTML1 = nullptr;       // "Visualização HTML"
    QAction* CdigoFonte1 = nullptr;           // "Editor Código Fonte"
    QAction* VisualizaoBroswerIE1 = nullptr;  // "Visualização Internet Explorer" (F12)
    QAction* Ajuda2 = nullptr;                // "Ajuda" (F1)
    QAction* WebSite1 = nullptr;              // "&Web Site"
    QAction* Sobre1 = nullptr;                // "Sobre"

    // --- Menus ---
    QMenu* menu_arquivo = nullptr;       // "&Arquivo"
    QMenu* Reabrir1 = nullptr;           // "Reabrir Estilos"; recent entries go before LimparLista1
    QAction* LimparLista1 = nullptr;     // its fixed entry, the action `limpar_lista`
    QMenu* menu_funcoes = nullptr;       // "&Funções"
    QMenu* menu_visualizacao = nullptr;  // "Visualização"
    QMenu* menu_ajuda = nullptr;         // "Ajuda"
    QMenu* submenu = nullptr;            // the editor's popup menu
    QToolBar* barra_ferramentas = nullptr;

    // --- Controls ---
    TPainelCores* painel = nullptr;
    TSeletorPagina* file_html = nullptr;
    TPrevia* Web = nullptr;
    TEditorCodigo* Editor = nullptr;
    QTabWidget* PageControle = nullptr;
    QProgressBar* progresso_web = nullptr;

    // --- Status bar `barra_estado` and title ---
    void definir_painel_estado(int painel, const QString& texto);
    QString painel_estado(int painel) const;
    // "Quilmaro Profissional 1.0a", or "Quilmaro Profissional 1.0a - <nome>" for a style file.
    void definir_titulo(const QString& nome_estilo = {});

    // --- Fields ---
    QString arquivo_estilo;    // current style file; empty when none
    QString pagina_padrao;     // the default page beside the program
    QString arquivo_anterior;  // the chooser's page as it was when its dialog opened
    TDialogoArquivoJanela Open;
    TDialogoArquivoJanela Save;

    // Where the carried files and the Estilos folder live: beside the program, or the per-user
    // data folder when the program's folder is not writable. Ends with "/".
    static QString pasta_programa();

    // Save dialog `Save` with the command's filter ("Nome (*.ext)"), default suffix and initial
    // folder; the last chosen file comes first. Empty when cancelled.
    QString executar_salvar(const QString& filtro, const QString& sufixo,
                            const QString& pasta_inicial = {});
    // Open dialog `Open`, the same way. Empty when cancelled.
    QString executar_abrir(const QString& filtro, const QString& sufixo,
                           const QString& pasta_inicial = {});

    // Puts the default page into file_html, navigates Web to it, loads Editor and clears the
    // modified mark.
    void mostrar_pagina_padrao();

    // THospedePainel
    QString pagina_atual() const override;
    TExibicao* exibicao() override;

    // --- Handlers ---
    void FormShow();
    void FormClose();
    void PageControleChange();
    void VisualizaoHTML1Click();
    void CdigoFonte1Click();
    void WebProgressChange(int progresso);
    void WebBeforeNavigate2(const QString& endereco);
    void file_htmlBeforeBrowse();
    void file_htmlBrowse();
    void ToolButton7Click();
    void centralizar_formExecute();
    void edit_salvarExecute();
    void edit_salvarcomoExecute();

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
    void FormCreate();
    void procurar_pagina();
    void carregar_no_editor(const QString& caminho);

    QLabel* paineis_estado_[2] = {};
    std::unique_ptr<TExibicaoJanela> exibicao_;
    bool mostrada_ = false;
    bool fechada_ = false;
};

}  // namespace qlmr
