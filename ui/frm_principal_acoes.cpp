/*
 * Creates the window's actions, menus, tool bar and enabling rules, and connects the actions to
 * the work they do. Each entry of the table definicoes becomes an action in funcao, in table
 * order, and that order is also the order in which the update rules run. The loose items made by
 * item_solto belong to the window but not to funcao, so they have no update rule there. Menus and
 * the tool bar only place these actions. criar_regras then ties enabling to the editor, the colour
 * panel and the current style file, and ligar_acoes connects triggers and starts idle watching.
 * The four methods at the end pass straight to funcao.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QToolButton>
#include <memory>

#include "ui/frm_principal.h"
#include "ui/icones/icones.h"

namespace qlmr {

namespace {

// One row of the table. An empty dica makes the tool tip the text with its '&' removed, an empty
// icone means no icon, and an empty atalho means no shortcut.
struct TDefinicaoAcao {
    const char* nome;
    const char* texto;
    const char* dica;  // tool tip of its tool button, when it has one
    const char* icone;
    QKeySequence atalho;
};

// The list `funcao`, in list order: the order in which the update rules run.
const TDefinicaoAcao definicoes[] = {
    {"restaurar", "&Restaurar Página", "Restaurar Página", "restaurar", {}},
    {"inserir", "&Inserir Estilos de Cores", "Inserir Estilo de Cores", "inserir", {}},
    {"limpar_config", "&Limpar Campos", "Limpar Campos", "limpar", {}},
    {"salvar_como", "&Salvar Estilos Como", "", "", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"abrir", "&Abrir Estilos", "Abrir Estilos", "abrir", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"salvar", "&Salvar Estilos", "", "salvar", {}},
    {"novo", "&Novo", "Novo", "novo", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"parametro_abrir", "parametro_abrir", "", "", {}},
    {"limpar_lista", "&Limpar Lista", "", "", {}},
    {"centralizar_form", "centralizar_form", "", "", {}},
    {"edit_copiar", "&Copiar", "", "", {}},
    {"edit_recortar", "&Recortar", "", "", {}},
    {"edit_colar", "&Colar", "", "", {}},
    {"edit_selectall", "&Selecionar Tudo", "", "", {}},
    {"edit_salvar", "&Salvar", "", "", {}},
    {"edit_salvarcomo", "&Salvar Como ...", "", "", {}},
    {"edit_excluir", "&Excluir", "", "", {}},
    {"multiplospaginas",
     "&Inserir / Restaurar Múltiplas Páginas",
     "Inserir / Restaurar Múltiplas Páginas",
     "multiplas",
     {}},
    {"config", "&Opções do Editor do Código Fonte", "", "", {}},
    {"verificar_cores", "verificar_cores", "", "", {}},
    {"inserir_opcao", "inserir_opcao", "", "", {}},
    {"copiar_css", "Copiar CSS Moderno", "", "", {}},
};

// Builds an action owned by dono but not registered in funcao, so acao() cannot find it by name
// and no update rule applies to it.
QAction* item_solto(QObject* dono, const char* nome, const QString& texto, const QString& dica,
                    const QString& nome_icone, QKeySequence atalho = {}) {
    auto* item = new QAction(texto, dono);
    item->setObjectName(QString::fromLatin1(nome));
    // The tool tip follows the same rule as the table's actions; for example, "&Sair" with no tip
    // becomes "Sair".
    item->setToolTip(dica.isEmpty() ? QString(texto).remove(u'&') : dica);
    if (!nome_icone.isEmpty()) item->setIcon(icone(nome_icone));
    item->setShortcut(atalho);
    // Shortcuts work from anywhere in the window, the source editor included.
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

}  // namespace

void Tform_principal::criar_acoes() {
    // Actions are created in table order. This fixes the order in which their update rules run, so
    // moving a row changes that order.
    for (const TDefinicaoAcao& d : definicoes) {
        QAction* a = funcao->criar(QString::fromLatin1(d.nome), QString::fromUtf8(d.texto));
        const QString dica = QString::fromUtf8(d.dica);
        a->setToolTip(dica.isEmpty() ? a->text().remove(u'&') : dica);
        // The first character is tested because an empty icon name is an empty C string; such an
        // entry gets no icon.
        if (*d.icone) a->setIcon(icone(QString::fromLatin1(d.icone)));
        a->setShortcut(d.atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        // Adding each action to the window lets its shortcut fire in WindowShortcut context even
        // when the action sits in no visible menu or bar, as with parametro_abrir.
        addAction(a);
    }
    b_salvar = item_solto(this, "b_salvar", QStringLiteral("Salvar Estilos"), {}, "salvar");
    ToolButton7 = item_solto(this, "ToolButton7", QStringLiteral("Visualizar Internet Explorer"),
                             {}, "navegador");
    ToolButton8 = item_solto(this, "ToolButton8", QStringLiteral("Ajuda"), {}, "ajuda");
    bot_sair = item_solto(this, "bot_sair", QStringLiteral("Sair"), {}, "sair");
    Sair1 = item_solto(this, "Sair1", QStringLiteral("&Sair"), {}, "sair");
    VisualizaoHTML1 =
        item_solto(this, "VisualizaoHTML1", QStringLiteral("Visualização HTML"), {}, {});
    CdigoFonte1 = item_solto(this, "CdigoFonte1", QStringLiteral("Editor Código Fonte"), {}, {});
    // These two items act as a pair of check marks mirroring the current tab, and
    // PageControleChange keeps them in step.
    VisualizaoHTML1->setCheckable(true);
    CdigoFonte1->setCheckable(true);
    VisualizaoBroswerIE1 =
        item_solto(this, "VisualizaoBroswerIE1", QStringLiteral("Visualização Internet Explorer"),
                   {}, "navegador", QKeySequence(Qt::Key_F12));
    Ajuda2 =
        item_solto(this, "Ajuda2", QStringLiteral("Ajuda"), {}, "ajuda", QKeySequence(Qt::Key_F1));
    WebSite1 = item_solto(this, "WebSite1", QStringLiteral("&Web Site"), {}, {});
    Sobre1 = item_solto(this, "Sobre1", QStringLiteral("Sobre"), {}, {});
    // Of the loose items, only these two carry shortcuts, so only they need adding to the window
    // for F12 and F1 to work anywhere in it.
    addActions({VisualizaoBroswerIE1, Ajuda2});
}

// Every acao() lookup here needs criar_acoes to have run first, because a missing name yields
// nullptr.
void Tform_principal::criar_menus() {
    auto* barra = menuBar();
    barra->setObjectName("MainMenu1");
    menu_arquivo = barra->addMenu(QStringLiteral("&Arquivo"));
    menu_arquivo->setObjectName("Arquivo1");
    menu_arquivo->addActions({acao("novo"), acao("abrir")});
    // At this point the submenu holds only the limpar_lista action.
    Reabrir1 = menu_arquivo->addMenu(QStringLiteral("Reabrir Estilos"));
    Reabrir1->setObjectName("Reabrir1");
    LimparLista1 = acao("limpar_lista");
    Reabrir1->addAction(LimparLista1);
    menu_arquivo->addSeparator();
    menu_arquivo->addActions({acao("salvar"), acao("salvar_como")});
    menu_arquivo->addSeparator();
    menu_arquivo->addAction(Sair1);

    menu_funcoes = barra->addMenu(QStringLiteral("&Funções"));
    menu_funcoes->setObjectName("Funcoes1");
    menu_funcoes->addAction(acao("multiplospaginas"));
    menu_funcoes->addSeparator();
    menu_funcoes->addActions(
        {acao("inserir"), acao("restaurar"), acao("limpar_config"), acao("copiar_css")});
    menu_funcoes->addSeparator();
    menu_funcoes->addAction(acao("config"));

    menu_visualizacao = barra->addMenu(QStringLiteral("Visualização"));
    menu_visualizacao->setObjectName("Visualizacao1");
    menu_visualizacao->addActions({VisualizaoHTML1, CdigoFonte1});
    menu_visualizacao->addSeparator();
    menu_visualizacao->addAction(VisualizaoBroswerIE1);

    menu_ajuda = barra->addMenu(QStringLiteral("Ajuda"));
    menu_ajuda->setObjectName("Ajuda1");
    menu_ajuda->addActions({Ajuda2, WebSite1, Sobre1});

    // This popup is not in the menu bar; ligar_acoes opens it where the editor asks for a context
    // menu.
    submenu = new QMenu(this);
    submenu->setObjectName("submenu");
    submenu->addActions({acao("edit_copiar"), acao("edit_recortar"), acao("edit_colar"),
                         acao("edit_selectall"), acao("edit_excluir")});
    submenu->addSeparator();
    submenu->addActions({acao("edit_salvar"), acao("edit_salvarcomo")});

    // The popup is handed over like the bar menus, so all six go through funcao->vigiar_menu.
    for (QMenu* menu :
         {menu_arquivo, Reabrir1, menu_funcoes, menu_visualizacao, menu_ajuda, submenu})
        funcao->vigiar_menu(menu);
}

void Tform_principal::criar_barra_ferramentas() {
    barra_ferramentas = addToolBar(QStringLiteral("barra_ferramentas"));
    barra_ferramentas->setObjectName("barra_ferramentas");
    barra_ferramentas->setMovable(false);
    barra_ferramentas->setFloatable(false);
    barra_ferramentas->setIconSize(QSize(30, 30));
    barra_ferramentas->setFixedHeight(44);
    barra_ferramentas->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The bar cannot be hidden: its toggle entry is hidden, and the window's own context menu,
    // which would list it, is turned off.
    barra_ferramentas->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    // A nullptr pair marks the place for a separator.
    const std::pair<const char*, QAction*> botoes[] = {
        {"b_novo", acao("novo")},
        {"b_abrir", acao("abrir")},
        {"b_salvar", b_salvar},
        {nullptr, nullptr},
        {"ToolButton1", acao("multiplospaginas")},
        {"ToolButton2", acao("inserir")},
        {"ToolButton3", acao("restaurar")},
        {"ToolButton4", acao("limpar_config")},
        {nullptr, nullptr},
        {"ToolButton7", ToolButton7},
        {"ToolButton8", ToolButton8},
        {"bot_sair", bot_sair},
    };
    for (const auto& [nome, item] : botoes) {
        if (!nome) {
            barra_ferramentas->addSeparator();
            continue;
        }
        barra_ferramentas->addAction(item);
        // widgetForAction returns the tool button that addAction just created for the item, which
        // then gets its object name and a fixed size of 49x36.
        QWidget* botao = barra_ferramentas->widgetForAction(item);
        botao->setObjectName(QString::fromLatin1(nome));
        botao->setFixedSize(49, 36);
    }
}

// The rules read Editor, painel and arquivo_estilo, so the controls must already exist.
void Tform_principal::criar_regras() {
    const auto selecao = [this] { return Editor->textCursor().hasSelection(); };
    const auto selecao_editavel = [this] {
        return Editor->textCursor().hasSelection() && !Editor->isReadOnly();
    };
    // inserir and copiar_css share one rule: they are enabled when the panel allows insertion or
    // when a style file is open.
    const auto inserir = [this] { return painel->inserirUpdate() || !arquivo_estilo.isEmpty(); };
    definir_regra("restaurar", [this] { return painel->restaurarUpdate(); });
    definir_regra("inserir", inserir);
    definir_regra("copiar_css", inserir);
    definir_regra("limpar_config", [this] { return painel->limpar_configUpdate(); });
    definir_regra("salvar", [this] { return !arquivo_estilo.isEmpty(); });
    definir_regra("edit_copiar", selecao);
    definir_regra("edit_recortar", selecao_editavel);
    definir_regra("edit_excluir", selecao_editavel);
    // Asking the clipboard can be a round trip to another program: it is asked when its
    // content changes, not each time the window falls idle.
    auto colar_possivel = std::make_shared<bool>(Editor->canPaste());
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this, colar_possivel] { *colar_possivel = Editor->canPaste(); });
    definir_regra("edit_colar",
                  [this, colar_possivel] { return !Editor->isReadOnly() && *colar_possivel; });
    // An empty document still has one block, so a single empty block counts as nothing to select.
    // Text "a" enables the action, and a lone newline, which makes two blocks, enables it too.
    definir_regra("edit_selectall", [this] {
        const QTextDocument* doc = Editor->document();
        return doc->blockCount() > 1 || !doc->firstBlock().text().isEmpty();
    });
    // Save is offered only while the editor reports unsaved changes.
    definir_regra("edit_salvar", [this] { return Editor->modificado(); });
}

void Tform_principal::ligar_acoes() {
    // The generic lambda accepts any callable. The named action must exist in funcao, or the
    // connection has a null sender.
    const auto ligar = [this](const char* nome, auto alvo) {
        connect(acao(QString::fromLatin1(nome)), &QAction::triggered, this, alvo);
    };
    ligar("restaurar", [this] { painel->restaurarExecute(); });
    ligar("inserir", [this] { painel->inserirExecute(); });
    ligar("limpar_config", [this] { painel->limpar_configExecute(); });
    ligar("centralizar_form", [this] { centralizar_formExecute(); });
    ligar("edit_copiar", [this] { Editor->copy(); });
    ligar("edit_recortar", [this] { Editor->cut(); });
    ligar("edit_colar", [this] { Editor->paste(); });
    ligar("edit_selectall", [this] { Editor->selectAll(); });
    // textCursor returns a copy, but editing through that copy changes the document, so the
    // current selection is deleted.
    ligar("edit_excluir", [this] { Editor->textCursor().removeSelectedText(); });
    ligar("edit_salvar", [this] { edit_salvarExecute(); });
    ligar("edit_salvarcomo", [this] { edit_salvarcomoExecute(); });

    // Both exit items only close the window; closeEvent then runs FormClose once.
    connect(Sair1, &QAction::triggered, this, &QWidget::close);
    connect(bot_sair, &QAction::triggered, this, &QWidget::close);
    connect(VisualizaoHTML1, &QAction::triggered, this, &Tform_principal::VisualizaoHTML1Click);
    connect(CdigoFonte1, &QAction::triggered, this, &Tform_principal::CdigoFonte1Click);
    // The F12 menu item and the tool button share one handler, which opens the chooser's current
    // page.
    connect(VisualizaoBroswerIE1, &QAction::triggered, this, &Tform_principal::ToolButton7Click);
    connect(ToolButton7, &QAction::triggered, this, &Tform_principal::ToolButton7Click);
    connect(PageControle, &QTabWidget::currentChanged, this, &Tform_principal::PageControleChange);
    connect(Web, &TPrevia::loadProgress, this, &Tform_principal::WebProgressChange);
    connect(Web, &TPrevia::antes_navegar, this, &Tform_principal::WebBeforeNavigate2);
    connect(file_html, &TSeletorPagina::procurar, this, &Tform_principal::procurar_pagina);
    // The popup opens at the request point, mapped from editor coordinates to screen coordinates.
    connect(Editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { submenu->popup(Editor->mapToGlobal(ponto)); });
    // This runs last, after every rule and connection is in place.
    funcao->vigiar_ocioso();
}

QAction* Tform_principal::acao(const QString& nome) const { return funcao->acao(nome); }

// Returns false when the rule leaves the action disabled, in which case nothing runs.
bool Tform_principal::executar_acao(const QString& nome) { return funcao->executar(nome); }

void Tform_principal::atualizar_acoes() { funcao->atualizar_acoes(); }

void Tform_principal::definir_regra(const QString& nome, std::function<bool()> regra) {
    funcao->definir_regra(nome, std::move(regra));
}

}  // namespace qlmr
