/*
 * Builds the main window and gives it the status bar and title helpers. The constructor runs its
 * steps in a fixed order: controls, actions, menus, tool bar, status bar, update rules and wiring,
 * then the display over Web_ and Editor_. Later steps reach what earlier ones made, so the order
 * matters. The left column holds the colour panel and the page chooser. The tab widget holds the
 * preview, under a progress bar and two notices, and the source editor. FormCreate runs
 * afterwards, once the commands are wired, and sets the default page, then runs two actions by
 * name.
 */
#include "ui/janela/frm_principal.h"

#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "resources/compressor.h"
#include "ui/base/icones.h"
#include "ui/editor/editor_codigo.h"
#include "ui/janela/exibicao_janela.h"
#include "ui/previa/previa_web.h"
#include "ui/widgets/seletor_pagina.h"

namespace qlmr {

namespace {

const QString titulo_programa = QStringLiteral("Quilmaro Profissional " QLMR_VERSAO);

}  // namespace

Tform_principal::Tform_principal(QWidget* pai) : QMainWindow(pai) {
    setObjectName("form_principal");
    setWindowTitle(titulo_programa);
    setWindowIcon(icone(QStringLiteral("programa")));
    // A resizable window with no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Made first because criar_acoes fills it. The window is its parent, so the window owns it.
    funcao_ = new TListaAcoes(this);
    criar_controles();
    criar_acoes();
    criar_menus();
    criar_barra_ferramentas();
    criar_barra_estado();
    criar_regras();
    ligar_acoes();
    // Made only after criar_controles, because it keeps references to the preview and the editor.
    exibicao_ = std::make_unique<TExibicaoJanela>(*Web_, *Editor_);
    atualizar_avisos();
    // The height is 449 plus the menu bar's hinted height, e.g. 449 + 22 = 471 for a 22-pixel bar.
    resize(703, 449 + menuBar()->sizeHint().height());
}

Tform_principal::~Tform_principal() = default;

void Tform_principal::criar_controles() {
    // The panel is given the window itself.
    painel_ = new TPainelCores(*this);
    painel_->setObjectName("g_01");

    auto* g_02 = new QGroupBox(tr("Arquivo HTML"));
    g_02->setObjectName("g_02");
    file_html_ = new TSeletorPagina(g_02);
    (new QVBoxLayout(g_02))->addWidget(file_html_);

    auto* moldura = new QFrame;
    moldura->setObjectName("moldura");
    moldura->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Fixed width, so any extra window width goes to the tabs, which get stretch 1 below.
    moldura->setFixedWidth(306);
    auto* coluna = new QVBoxLayout(moldura);
    coluna->addWidget(painel_);
    coluna->addWidget(g_02);
    // The stretch keeps the panel and the chooser at the top of the column.
    coluna->addStretch(1);

    progresso_web_ = new QProgressBar;
    progresso_web_->setObjectName("progresso_web");
    progresso_web_->setRange(0, 100);
    progresso_web_->setValue(0);
    progresso_web_->setFixedHeight(12);
    progresso_web_->setTextVisible(false);
    // The two notices are put into the layout just below, so they must exist before that point.
    criar_avisos();
    Web_ = new TPrevia;
    auto* TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* visualizacao = new QVBoxLayout(TabSheet1);
    visualizacao->setContentsMargins(0, 0, 0, 0);
    visualizacao->setSpacing(0);
    visualizacao->addWidget(progresso_web_);
    visualizacao->addWidget(aviso_doctype_);
    visualizacao->addWidget(aviso_classico_);
    // Only the preview stretches. The progress bar and the notices keep their own heights.
    visualizacao->addWidget(Web_, 1);

    Editor_ = new TEditorCodigo;
    auto* TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* codigo = new QVBoxLayout(TabSheet2);
    codigo->setContentsMargins(0, 0, 0, 0);
    codigo->addWidget(Editor_);

    PageControle_ = new QTabWidget;
    PageControle_->setObjectName("PageControle");
    PageControle_->setTabPosition(QTabWidget::South);
    // With no focus on the tabs, keyboard focus stays in the preview or the editor.
    PageControle_->setFocusPolicy(Qt::NoFocus);
    PageControle_->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControle_->addTab(TabSheet1, tr("Visualização HTML"));
    PageControle_->addTab(TabSheet2, tr("Editor Código Fonte"));
    PageControle_->setCurrentIndex(0);

    auto* centro = new QWidget;
    auto* linha = new QHBoxLayout(centro);
    linha->setContentsMargins(4, 4, 4, 4);
    linha->addWidget(moldura);
    linha->addWidget(PageControle_, 1);
    setCentralWidget(centro);
}

void Tform_principal::criar_barra_estado() {
    auto* barra_estado = statusBar();
    barra_estado->setObjectName("barra_estado");
    barra_estado->setSizeGripEnabled(true);
    // Exactly two panels. definir_painel_estado and painel_estado check their index against this
    // count.
    for (int i = 0; i < 2; ++i) {
        paineis_estado_[i] = new QLabel;
        paineis_estado_[i]->setObjectName(QStringLiteral("painel_estado_%1").arg(i));
        paineis_estado_[i]->setAlignment(Qt::AlignCenter);
        paineis_estado_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // Panel 0 has a fixed width and shows the program title. Panel 1 takes the rest of the bar.
    paineis_estado_[0]->setFixedWidth(200);
    paineis_estado_[0]->setText(titulo_programa);
    barra_estado->addWidget(paineis_estado_[0]);
    barra_estado->addWidget(paineis_estado_[1], 1);

    // While a large page is written in the background.
    auto* gravando = new QLabel(tr("Gravando a página…"));
    gravando->setObjectName(QStringLiteral("gravando"));
    gravando->hide();
    barra_estado->addPermanentWidget(gravando);
    // The signal's value is used directly as the label's visibility, so the label shows only while
    // the panel's background write is busy.
    connect(&painel_->gravacao(), &TGravacaoFundo::ocupacao_mudou, gravando, &QLabel::setVisible);
}

void Tform_principal::definir_painel_estado(int indice, const QString& texto) {
    // Any index other than 0 or 1 is ignored.
    if (indice >= 0 && indice < 2) paineis_estado_[indice]->setText(texto);
}

QString Tform_principal::painel_estado(int indice) const {
    // An index out of range gives an empty string.
    return indice >= 0 && indice < 2 ? paineis_estado_[indice]->text() : QString();
}

void Tform_principal::definir_arquivo_estilo(const QString& caminho) {
    arquivo_estilo_ = caminho;
    // Only the file name goes into the title, e.g. "/x/Estilos/azul.qlm" gives "azul.qlm". An
    // empty path restores the bare program title.
    definir_titulo(caminho.isEmpty() ? QString() : QFileInfo(caminho).fileName());
}

void Tform_principal::definir_titulo(const QString& nome_estilo) {
    setWindowTitle(nome_estilo.isEmpty()
                       ? titulo_programa
                       : QStringLiteral("%1 - %2").arg(titulo_programa, nome_estilo));
}

void Tform_principal::FormCreate() {
    definir_arquivo_estilo({});
    PageControleChange();
    // pasta_programa ends with "/", so the name is appended with no separator.
    pagina_padrao_ = pasta_programa() + QString::fromUtf8(nome_pagina_padrao);
    file_html_->setText(pagina_padrao_);
    // executar_acao checks each action's update rule first, so either action can be skipped here.
    executar_acao(QStringLiteral("verificar_cores"));
    executar_acao(QStringLiteral("centralizar_form"));
}

void Tform_principal::centralizar_formExecute() {
    // Uses the screen the window is on, falling back to the primary screen. With neither, the
    // window is not moved.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QSize quadro = frameGeometry().size();
    const QSize area = tela->geometry().size();
    // Uses the frame size, so the title bar is counted. For example, a 1920x1080 screen and a
    // 719x560 frame give (600, 260).
    move((area.width() - quadro.width()) / 2, (area.height() - quadro.height()) / 2);
}

// This is the chooser's text as it stands, typed or chosen.
QString Tform_principal::pagina_atual() const { return file_html_->text(); }

TExibicao* Tform_principal::exibicao() { return exibicao_.get(); }

}  // namespace qlmr
