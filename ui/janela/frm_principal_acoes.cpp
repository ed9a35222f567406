/*
 * Creates the window's commands and wires them up. The table definicoes drives the action list
 * funcao_: each entry gets a caption, tip, icon and shortcut. item_solto makes the loose items
 * that stay outside that list. Menus and the tool bar are then built from both kinds, looking
 * actions up by object name. criar_regras gives the listed actions their enable rules, which read
 * the editor, the colour panel and the style file. ligar_acoes connects each trigger to the panel,
 * the editor or a window handler. It needs the controls, the actions and the rules to exist first.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "ui/base/icones.h"
#include "ui/editor/editor_codigo.h"
#include "ui/janela/frm_principal.h"
#include "ui/previa/previa_web.h"
#include "ui/widgets/seletor_pagina.h"

namespace qlmr {

namespace {

// An empty dica or icone means none, because criar_acoes tests only the first character. A default
// atalho clears any shortcut.
struct TDefinicaoAcao {
    const char* nome;
    const char* texto;
    const char* dica;  // tool tip of its tool button, when it has one
    const char* icone;
    QKeySequence atalho;
};

// The list `funcao_`, in list order: the order in which the update rules run. Captions and tips
// are translated where the actions are made; the table only marks them.
const TDefinicaoAcao definicoes[] = {
    {"restaurar",
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Restaurar Página"),
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Restaurar Página"),
     "restaurar",
     {}},
    {"inserir",
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Inserir Estilos de Cores"),
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Inserir Estilo de Cores"),
     "inserir",
     {}},
    {"limpar_config",
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Limpar Campos"),
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Limpar Campos"),
     "limpar",
     {}},
    {"salvar_como", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Salvar Estilos Como"), "", "",
     QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"abrir", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Abrir Estilos"),
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Abrir Estilos"), "abrir",
     QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"salvar", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Salvar Estilos"), "", "salvar", {}},
    {"novo", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Novo"),
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Novo"), "novo",
     QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"parametro_abrir", "parametro_abrir", "", "", {}},
    {"limpar_lista", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Limpar Lista"), "", "", {}},
    {"centralizar_form", "centralizar_form", "", "", {}},
    {"edit_copiar", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Copiar"), "", "", {}},
    {"edit_recortar", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Recortar"), "", "", {}},
    {"edit_colar", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Colar"), "", "", {}},
    {"edit_selectall", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Selecionar Tudo"), "", "", {}},
    {"edit_salvar", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Salvar"), "", "", {}},
    {"edit_salvarcomo", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Salvar Como ..."), "", "", {}},
    {"edit_excluir", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Excluir"), "", "", {}},
    {"multiplospaginas",
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Inserir / Restaurar Múltiplas Páginas"),
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Inserir / Restaurar Múltiplas Páginas"),
     "multiplas",
     {}},
    {"config",
     QT_TRANSLATE_NOOP("qlmr::Tform_principal", "&Opções do Editor do Código Fonte"),
     "",
     "",
     {}},
    {"verificar_cores", "verificar_cores", "", "", {}},
    {"inserir_opcao", "inserir_opcao", "", "", {}},
    {"copiar_css", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Copiar CSS Moderno"), "", "", {}},
    {"formato_moderno", QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Formato &Moderno"), "", "", {}},
};

// Replaces the table's tip for formato_moderno. It also becomes the item's status tip.
const char* const dica_formato_moderno = QT_TRANSLATE_NOOP(
    "qlmr::Tform_principal",
    "Grava as cores num bloco que os navegadores de hoje pintam, no cabeçalho da página, "
    "sem esconder o DOCTYPE");

// The item is a child of dono, so it is owned there. It is not in funcao_ and has no update rule.
// item() finds it by object name.
QAction* item_solto(QObject* dono, const char* nome, const QString& texto, const QString& dica,
                    const QString& nome_icone, const QKeySequence& atalho = {}) {
    auto* item = new QAction(texto, dono);
    item->setObjectName(QString::fromLatin1(nome));
    // With no tip, the caption is used without its ampersand, e.g. "&Sair" gives "Sair".
    item->setToolTip(dica.isEmpty() ? QString(texto).remove(u'&') : dica);
    if (!nome_icone.isEmpty()) item->setIcon(icone(nome_icone));
    item->setShortcut(atalho);
    // Shortcuts work from anywhere in the window, the source editor included.
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

}  // namespace

// Table order is kept: funcao_->criar is called in list order, and that is the order in which the
// update rules run.
void Tform_principal::criar_acoes() {
    for (const TDefinicaoAcao& d : definicoes) {
        QAction* a = funcao_->criar(QString::fromLatin1(d.nome), tr(d.texto));
        // The untranslated tip is tested first. An empty one is never passed to tr and falls back
        // to the caption, e.g. "&Copiar" gives "Copiar".
        const QString dica = *d.dica ? tr(d.dica) : QString();
        a->setToolTip(dica.isEmpty() ? a->text().remove(u'&') : dica);
        if (*d.icone) a->setIcon(icone(QString::fromLatin1(d.icone)));
        a->setShortcut(d.atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        // Each listed action is also added to the window itself, so its window-wide shortcut is
        // tied to the window and not only to the menus that show it.
        addAction(a);
    }
    QAction* formato = acao(QStringLiteral("formato_moderno"));
    // Checkable, because ligar_acoes connects its toggled signal to atualizar_avisos.
    formato->setCheckable(true);
    formato->setToolTip(tr(dica_formato_moderno));
    formato->setStatusTip(formato->toolTip());
    b_salvar_ = item_solto(this, "b_salvar", tr("Salvar Estilos"), {}, "salvar");
    ToolButton7_ =
        item_solto(this, "ToolButton7", tr("Visualizar Internet Explorer"), {}, "navegador");
    ToolButton8_ = item_solto(this, "ToolButton8", tr("Ajuda"), {}, "ajuda");
    bot_sair_ = item_solto(this, "bot_sair", tr("Sair"), {}, "sair");
    Sair1_ = item_solto(this, "Sair1", tr("&Sair"), {}, "sair");
    VisualizaoHTML1_ = item_solto(this, "VisualizaoHTML1", tr("Visualização HTML"), {}, {});
    CdigoFonte1_ = item_solto(this, "CdigoFonte1", tr("Editor Código Fonte"), {}, {});
    VisualizaoHTML1_->setCheckable(true);
    CdigoFonte1_->setCheckable(true);
    VisualizaoBroswerIE1_ =
        item_solto(this, "VisualizaoBroswerIE1", tr("Visualização Internet Explorer"), {},
                   "navegador", QKeySequence(Qt::Key_F12));
    Ajuda2_ = item_solto(this, "Ajuda2", tr("Ajuda"), {}, "ajuda", QKeySequence(Qt::Key_F1));
    WebSite1_ = item_solto(this, "WebSite1", tr("&Web Site"), {}, {});
    Sobre1_ = item_solto(this, "Sobre1", tr("Sobre"), {}, {});
    // The F12 and F1 items are also added to the window, so their keys are tied to it directly.
    addActions({VisualizaoBroswerIE1_, Ajuda2_});
}

// Every action fetched here must already exist under that exact table name.
void Tform_principal::criar_menus() {
    auto* barra = menuBar();
    barra->setObjectName("MainMenu1");
    auto* menu_arquivo = barra->addMenu(tr("&Arquivo"));
    menu_arquivo->setObjectName("Arquivo1");
    menu_arquivo->addActions({acao("novo"), acao("abrir")});
    // Starts holding only Limpar Lista. menu_reabrir() hands this menu to others.
    Reabrir1_ = menu_arquivo->addMenu(tr("Reabrir Estilos"));
    Reabrir1_->setObjectName("Reabrir1");
    QAction* LimparLista1 = acao("limpar_lista");
    Reabrir1_->addAction(LimparLista1);
    menu_arquivo->addSeparator();
    menu_arquivo->addActions({acao("salvar"), acao("salvar_como")});
    menu_arquivo->addSeparator();
    menu_arquivo->addAction(Sair1_);

    auto* menu_funcoes = barra->addMenu(tr("&Funções"));
    menu_funcoes->setObjectName("Funcoes1");
    menu_funcoes->addAction(acao("multiplospaginas"));
    menu_funcoes->addSeparator();
    menu_funcoes->addActions({acao("inserir"), acao("restaurar"), acao("limpar_config"),
                              acao("copiar_css"), acao("formato_moderno")});
    // Lets the long tip of Formato Moderno show when the mouse rests on it in the menu.
    menu_funcoes->setToolTipsVisible(true);
    menu_funcoes->addSeparator();
    menu_funcoes->addAction(acao("config"));

    auto* menu_visualizacao = barra->addMenu(tr("Visualização"));
    menu_visualizacao->setObjectName("Visualizacao1");
    menu_visualizacao->addActions({VisualizaoHTML1_, CdigoFonte1_});
    menu_visualizacao->addSeparator();
    menu_visualizacao->addAction(VisualizaoBroswerIE1_);

    auto* menu_ajuda = barra->addMenu(tr("Ajuda"));
    menu_ajuda->setObjectName("Ajuda1");
    menu_ajuda->addActions({Ajuda2_, WebSite1_, Sobre1_});

    // The editor's popup menu. ligar_acoes opens it at the point the editor reports.
    submenu_ = new QMenu(this);
    submenu_->setObjectName("submenu");
    submenu_->addActions({acao("edit_copiar"), acao("edit_recortar"), acao("edit_colar"),
                          acao("edit_selectall"), acao("edit_excluir")});
    submenu_->addSeparator();
    submenu_->addActions({acao("edit_salvar"), acao("edit_salvarcomo")});

    for (QMenu* menu :
         {menu_arquivo, Reabrir1_, menu_funcoes, menu_visualizacao, menu_ajuda, submenu_})
        funcao_->vigiar_menu(menu);
}

// Fixed in place: it cannot be moved, floated or hidden through its own toggle.
void Tform_principal::criar_barra_ferramentas() {
    auto* barra_ferramentas = addToolBar(QStringLiteral("barra_ferramentas"));
    barra_ferramentas->setObjectName("barra_ferramentas");
    barra_ferramentas->setMovable(false);
    barra_ferramentas->setFloatable(false);
    barra_ferramentas->setIconSize(QSize(30, 30));
    barra_ferramentas->setFixedHeight(44);
    barra_ferramentas->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra_ferramentas->toggleViewAction()->setVisible(false);
    // With no context menu on the window, a right click on the tool bar offers no menu for hiding
    // it.
    setContextMenuPolicy(Qt::NoContextMenu);

    // An entry whose name is nullptr marks a separator.
    const std::pair<const char*, QAction*> botoes[] = {
        {"b_novo", acao("novo")},
        {"b_abrir", acao("abrir")},
        {"b_salvar", b_salvar_},
        {nullptr, nullptr},
        {"ToolButton1", acao("multiplospaginas")},
        {"ToolButton2", acao("inserir")},
        {"ToolButton3", acao("restaurar")},
        {"ToolButton4", acao("limpar_config")},
        {nullptr, nullptr},
        {"ToolButton7", ToolButton7_},
        {"ToolButton8", ToolButton8_},
        {"bot_sair", bot_sair_},
    };
    for (const auto& [nome, item] : botoes) {
        if (!nome) {
            barra_ferramentas->addSeparator();
            continue;
        }
        barra_ferramentas->addAction(item);
        // The tool bar made a button for the item. It is renamed after its table entry and sized
        // to 49x36 around the 30-pixel icon.
        QWidget* botao = barra_ferramentas->widgetForAction(item);
        botao->setObjectName(QString::fromLatin1(nome));
        botao->setFixedSize(49, 36);
    }
}

// Each rule returns whether its action should be enabled.
void Tform_principal::criar_regras() {
    const auto selecao = [this] { return Editor_->textCursor().hasSelection(); };
    const auto selecao_editavel = [this] {
        return Editor_->textCursor().hasSelection() && !Editor_->isReadOnly();
    };
    // Shared by inserir and copiar_css. Either is enabled when the panel allows it or when a style
    // file is open.
    const auto inserir = [this] { return painel_->inserirUpdate() || !arquivo_estilo_.isEmpty(); };
    definir_regra("restaurar", [this] { return painel_->restaurarUpdate(); });
    definir_regra("inserir", inserir);
    definir_regra("copiar_css", inserir);
    definir_regra("limpar_config", [this] { return painel_->limpar_configUpdate(); });
    definir_regra("salvar", [this] { return !arquivo_estilo_.isEmpty(); });
    definir_regra("edit_copiar", selecao);
    definir_regra("edit_recortar", selecao_editavel);
    definir_regra("edit_excluir", selecao_editavel);
    // Asking the clipboard can be a round trip to another program: it is asked when its
    // content changes, not each time the window falls idle.
    auto colar_possivel = std::make_shared<bool>(Editor_->canPaste());
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this, colar_possivel] { *colar_possivel = Editor_->canPaste(); });
    definir_regra("edit_colar",
                  [this, colar_possivel] { return !Editor_->isReadOnly() && *colar_possivel; });
    definir_regra("edit_selectall", [this] {
        const QTextDocument* doc = Editor_->document();
        // A fresh document has one empty block, so Selecionar Tudo stays off. Text such as "a" or
        // a single line break enables it.
        return doc->blockCount() > 1 || !doc->firstBlock().text().isEmpty();
    });
    definir_regra("edit_salvar", [this] { return Editor_->modificado(); });
}

void Tform_principal::ligar_acoes() {
    // Connects the named list action's triggered signal to alvo, with the window as context.
    const auto ligar = [this](const char* nome, auto alvo) {
        connect(acao(QString::fromLatin1(nome)), &QAction::triggered, this, alvo);
    };
    ligar("restaurar", [this] { painel_->restaurarExecute(); });
    ligar("inserir", [this] { painel_->inserirExecute(); });
    ligar("limpar_config", [this] { painel_->limpar_configExecute(); });
    ligar("centralizar_form", [this] { centralizar_formExecute(); });
    ligar("edit_copiar", [this] { Editor_->copy(); });
    ligar("edit_recortar", [this] { Editor_->cut(); });
    ligar("edit_colar", [this] { Editor_->paste(); });
    ligar("edit_selectall", [this] { Editor_->selectAll(); });
    // Deletes through a copy of the editor's cursor, which acts on the same selection.
    ligar("edit_excluir", [this] { Editor_->textCursor().removeSelectedText(); });
    ligar("edit_salvar", [this] { edit_salvarExecute(); });
    ligar("edit_salvarcomo", [this] { edit_salvarcomoExecute(); });

    // Both exit items go through close, so closeEvent runs for either.
    connect(Sair1_, &QAction::triggered, this, &QWidget::close);
    connect(bot_sair_, &QAction::triggered, this, &QWidget::close);
    connect(VisualizaoHTML1_, &QAction::triggered, this, &Tform_principal::VisualizaoHTML1Click);
    connect(CdigoFonte1_, &QAction::triggered, this, &Tform_principal::CdigoFonte1Click);
    // The F12 item and the tool button share one handler.
    connect(VisualizaoBroswerIE1_, &QAction::triggered, this, &Tform_principal::ToolButton7Click);
    connect(ToolButton7_, &QAction::triggered, this, &Tform_principal::ToolButton7Click);
    // Listens to toggled, not triggered, so a change made in code also refreshes the notices.
    connect(acao("formato_moderno"), &QAction::toggled, this, &Tform_principal::atualizar_avisos);
    connect(PageControle_, &QTabWidget::currentChanged, this, &Tform_principal::PageControleChange);
    connect(Web_, &TPrevia::loadProgress, this, &Tform_principal::WebProgressChange);
    connect(Web_, &TPrevia::antes_navegar, this, &Tform_principal::WebBeforeNavigate2);
    connect(file_html_, &TSeletorPagina::procurar, this, &Tform_principal::procurar_pagina);
    connect(Editor_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { submenu_->popup(Editor_->mapToGlobal(ponto)); });
    // Started last, after every rule it will run has been defined and every connection made.
    funcao_->vigiar_ocioso();
}

QAction* Tform_principal::acao(const QString& nome) const { return funcao_->acao(nome); }

// Listed actions are searched first. Loose items are found only when they are direct children of
// the window.
QAction* Tform_principal::item(const QString& nome) const {
    if (QAction* a = acao(nome)) return a;
    return findChild<QAction*>(nome, Qt::FindDirectChildrenOnly);
}

bool Tform_principal::executar_acao(const QString& nome) { return funcao_->executar(nome); }

void Tform_principal::atualizar_acoes() { funcao_->atualizar_acoes(); }

void Tform_principal::definir_regra(const QString& nome, std::function<bool()> regra) {
    funcao_->definir_regra(nome, std::move(regra));
}

}  // namespace qlmr
