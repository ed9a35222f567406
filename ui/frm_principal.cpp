/*
 * Builds the main window's controls and status bar, and gives the colour panel access to the
 * current page and the display. The constructor's order matters: the controls must exist before
 * the update rules and connections refer to Editor, painel, Web and file_html, and the display
 * object is built from Web and Editor only after them. FormCreate runs last. It sets the default
 * page into the chooser and runs the verificar_cores and centralizar_form actions through the
 * action list, so each runs only if its update rule allows it.
 */
#include "ui/frm_principal.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "resources/compressor.h"
#include "ui/comandos_dialogos.h"
#include "ui/comandos_estilo.h"
#include "ui/exibicao_janela.h"
#include "ui/icones/icones.h"

namespace qlmr {

Tform_principal::Tform_principal(QWidget* pai) : QMainWindow(pai) {
    setObjectName("form_principal");
    setWindowTitle(titulo_programa);
    setWindowIcon(icone(QStringLiteral("programa")));
    // A resizable window with no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // funcao must exist before criar_acoes fills it and before criar_menus looks actions up in it.
    funcao = new TListaAcoes(this);
    criar_controles();
    criar_acoes();
    criar_menus();
    criar_barra_ferramentas();
    criar_barra_estado();
    criar_regras();
    ligar_acoes();
    // This needs the Web and Editor objects that criar_controles created above.
    exibicao_ = std::make_unique<TExibicaoJanela>(*Web, *Editor);
    // The menu bar's preferred height is added to 449, so the area below the menu keeps roughly
    // that height whatever size the style gives the menu bar.
    resize(703, 449 + menuBar()->sizeHint().height());
    ligar_comandos_estilo(*this);
    ligar_comandos_dialogos(*this);
    // This runs after the actions and rules exist, because it runs actions through funcao.
    FormCreate();
}

Tform_principal::~Tform_principal() = default;

void Tform_principal::criar_controles() {
    // The panel receives the window as its host, which it reaches through pagina_atual and
    // exibicao.
    painel = new TPainelCores(*this);
    painel->setObjectName("g_01");

    auto* g_02 = new QGroupBox(QStringLiteral("Arquivo HTML"));
    g_02->setObjectName("g_02");
    file_html = new TSeletorPagina(g_02);
    (new QVBoxLayout(g_02))->addWidget(file_html);

    auto* moldura = new QFrame;
    moldura->setObjectName("moldura");
    moldura->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The left column has a fixed width of 306; the stretch added below pushes both groups to the
    // top.
    moldura->setFixedWidth(306);
    auto* coluna = new QVBoxLayout(moldura);
    coluna->addWidget(painel);
    coluna->addWidget(g_02);
    coluna->addStretch(1);

    progresso_web = new QProgressBar;
    progresso_web->setObjectName("progresso_web");
    // The range 0 to 100 matches the clamp in WebProgressChange. For example, a report of 130
    // shows as 100.
    progresso_web->setRange(0, 100);
    progresso_web->setValue(0);
    progresso_web->setFixedHeight(12);
    progresso_web->setTextVisible(false);
    Web = new TPrevia;
    auto* TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* visualizacao = new QVBoxLayout(TabSheet1);
    visualizacao->setContentsMargins(0, 0, 0, 0);
    visualizacao->setSpacing(0);
    visualizacao->addWidget(progresso_web);
    // Stretch 1 gives the preview all the height left over after the 12-pixel progress bar.
    visualizacao->addWidget(Web, 1);

    Editor = new TEditorCodigo;
    auto* TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* codigo = new QVBoxLayout(TabSheet2);
    codigo->setContentsMargins(0, 0, 0, 0);
    codigo->addWidget(Editor);

    PageControle = new QTabWidget;
    PageControle->setObjectName("PageControle");
    PageControle->setTabPosition(QTabWidget::South);
    // Neither the tab widget nor its tab bar takes keyboard focus, so clicking a tab leaves focus
    // where it was.
    PageControle->setFocusPolicy(Qt::NoFocus);
    PageControle->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControle->addTab(TabSheet1, QStringLiteral("Visualização HTML"));
    PageControle->addTab(TabSheet2, QStringLiteral("Editor Código Fonte"));
    // Index 0 is the preview and index 1 is the editor; PageControleChange relies on this order
    // for the check marks.
    PageControle->setCurrentIndex(0);

    auto* centro = new QWidget;
    auto* linha = new QHBoxLayout(centro);
    linha->setContentsMargins(4, 4, 4, 4);
    linha->addWidget(moldura);
    linha->addWidget(PageControle, 1);
    setCentralWidget(centro);
}

void Tform_principal::criar_barra_estado() {
    auto* barra_estado = statusBar();
    barra_estado->setObjectName("barra_estado");
    barra_estado->setSizeGripEnabled(true);
    // There are exactly two panes, which is why the accessors below accept only indices 0 and 1.
    for (int i = 0; i < 2; ++i) {
        paineis_estado_[i] = new QLabel;
        paineis_estado_[i]->setObjectName(QStringLiteral("painel_estado_%1").arg(i));
        paineis_estado_[i]->setAlignment(Qt::AlignCenter);
        paineis_estado_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    paineis_estado_[0]->setFixedWidth(200);
    paineis_estado_[0]->setText(titulo_programa);
    barra_estado->addWidget(paineis_estado_[0]);
    // Pane 0 keeps its fixed width of 200, and pane 1 takes the rest of the bar.
    barra_estado->addWidget(paineis_estado_[1], 1);
}

void Tform_principal::definir_painel_estado(int indice, const QString& texto) {
    // An index outside 0 to 1 is ignored without error; for example, 2 changes nothing.
    if (indice >= 0 && indice < 2) paineis_estado_[indice]->setText(texto);
}

QString Tform_principal::painel_estado(int indice) const {
    // An index outside 0 to 1 yields an empty string.
    return indice >= 0 && indice < 2 ? paineis_estado_[indice]->text() : QString();
}

void Tform_principal::definir_titulo(const QString& nome_estilo) {
    // For example, "Azul" gives the program title followed by " - Azul", while an empty name gives
    // the bare title.
    setWindowTitle(nome_estilo.isEmpty()
                       ? titulo_programa
                       : QStringLiteral("%1 - %2").arg(titulo_programa, nome_estilo));
}

void Tform_principal::FormCreate() {
    // PageControleChange sets the menu check marks to match tab 0, the tab shown at start.
    arquivo_estilo.clear();
    PageControleChange();
    // pasta_programa ends with "/", so appending the file name gives a full path.
    pagina_padrao = pasta_programa() + QString::fromUtf8(nome_pagina_padrao);
    file_html->setText(pagina_padrao);
    // executar_acao checks the update rule first, so either of these actions is skipped while its
    // rule says disabled.
    executar_acao(QStringLiteral("verificar_cores"));
    executar_acao(QStringLiteral("centralizar_form"));
}

void Tform_principal::centralizar_formExecute() {
    // The window's own screen is used, with the primary screen as the fallback; without any screen
    // the window stays where it is.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QSize quadro = frameGeometry().size();
    const QSize area = tela->geometry().size();
    // For example, a 1920x1080 screen and a 703x500 frame give (608, 290), because the odd pixel
    // is dropped by integer division. showEvent calls this again once the frame size is known.
    move((area.width() - quadro.width()) / 2, (area.height() - quadro.height()) / 2);
}

QString Tform_principal::pagina_atual() const { return file_html->text(); }

// exibicao_ keeps ownership; the returned pointer is valid for as long as the window lives.
TExibicao* Tform_principal::exibicao() { return exibicao_.get(); }

}  // namespace qlmr
