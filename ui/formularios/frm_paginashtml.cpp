/*
 * Builds the multiple pages dialog and holds its small accessors. The constructor creates the
 * named actions first, then each block of controls through the criar_* helpers, and wires the
 * search callbacks. Only after all controls exist does it install the enable rules that read them.
 * Buttons and the "select all" box are tied to their actions: a click triggers the action, and the
 * control's enabled state follows the action's `changed` signal. On its own shows the dialog
 * resets its counters, and while an operation runs it refuses to close.
 */
#include "ui/formularios/frm_paginashtml.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/base/dialogos.h"

namespace qlmr {

// `hospede_` is kept as a reference, so the host must outlive the dialog.
Tform_paginashtml::Tform_paginashtml(THospedePaginas& hospede, QWidget* pai)
    : QDialog(pai), hospede_(hospede) {
    setObjectName("form_paginashtml");
    setWindowTitle(tr("Inserir / Restaurar Múltiplas Páginas"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(466, 420);
    criar_acoes();

    lista_arquivos = new QListWidget;
    lista_arquivos->setObjectName("lista_arquivos");
    // Items stay in the order the search found them, which is the order `paginas_marcadas` returns
    // and the operation works through.
    lista_arquivos->setSortingEnabled(false);
    lista_arquivos->setUniformItemSizes(true);
    lista_arquivos->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(255, 255, 242); }"));
    // Every tick the user changes passes through here, which keeps `total_selecionados` in step
    // with the list.
    connect(lista_arquivos, &QListWidget::itemChanged, this,
            &Tform_paginashtml::lista_arquivosClickCheck);

    selecao = new QCheckBox(tr("&Selecionar Tudo"));
    selecao->setObjectName("selecao");
    selecao->setToolTip(tr("Seleciona - se todos os arquivos encontrados"));
    selecao->setFocusPolicy(Qt::NoFocus);
    QAction* todos = lista_acoes->acao("selecionar_todos");
    // Toggling the box triggers the action, whose handler reads the box's new state to tick or
    // untick every item.
    connect(selecao, &QCheckBox::toggled, todos, &QAction::trigger);
    // The box is greyed out whenever the action's rule disables it, for instance when the list is
    // empty.
    connect(todos, &QAction::changed, selecao,
            [this, todos] { selecao->setEnabled(todos->isEnabled()); });

    subdiretorio = new QCheckBox(tr("Incluir Subdiretórios"));
    subdiretorio->setObjectName("subdiretorio");
    subdiretorio->setToolTip(tr("Inclui os subdiretórios na busca dos arquivos"));
    subdiretorio->setFocusPolicy(Qt::NoFocus);
    // Searches go into subfolders unless the user clears this box before starting.
    subdiretorio->setChecked(true);

    // This matches what the search-start template gives for zero ticked files.
    selecionados = new QLabel(tr("0: Arquivo(s) Selecionado(s)"));
    selecionados->setObjectName("selecionados");
    selecionados->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    progresso = new QProgressBar;
    progresso->setObjectName("progresso");
    // The 0 to 100 range matches the whole percentages the operation reports for each page it
    // reaches.
    progresso->setRange(0, 100);
    progresso->setValue(0);
    progresso->setTextVisible(false);

    auto* marcas = new QHBoxLayout;
    marcas->addWidget(selecao);
    marcas->addWidget(subdiretorio);
    marcas->addStretch();
    marcas->addWidget(selecionados);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 4, 8, 4);
    corpo->addWidget(criar_campo_pasta());
    corpo->addWidget(lista_arquivos, 1);
    corpo->addLayout(marcas);
    corpo->addWidget(criar_tipo_operacao());
    corpo->addWidget(progresso);
    corpo->addWidget(criar_botoes());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(criar_cabecalho());
    layout->addLayout(corpo, 1);
    layout->addWidget(criar_barra_estado());

    // Tab goes from the folder field to the "insert" radio button and then to the list; the other
    // controls take no focus.
    setTabOrder(pesquisar, grupo_operacao_->button(operacao_inserir));
    setTabOrder(grupo_operacao_->button(operacao_inserir), lista_arquivos);
    // Sets the page masks, the read-only skip and the callbacks the search calls while it runs.
    ligar_busca();
    // The rules read the controls, so they come last.
    lista_acoes->definir_regra("iniciar_busca", [this] { return iniciar_buscaUpdate(); });
    lista_acoes->definir_regra("selecionar_todos", [this] { return selecionar_todosUpdate(); });
    lista_acoes->definir_regra("iniciar_operacao", [this] { return iniciar_operacaoUpdate(); });
    // Called once every rule is in place, so each action has its rule when this starts.
    lista_acoes->vigiar_ocioso();
}

QWidget* Tform_paginashtml::criar_cabecalho() {
    painel = new QWidget;
    painel->setObjectName("painel");
    painel->setFixedHeight(68);
    painel->setAutoFillBackground(true);
    QPalette branco = painel->palette();
    branco.setColor(QPalette::Window, Qt::white);
    painel->setPalette(branco);

    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    Image1->setFixedSize(32, 32);
    // The standard open-folder icon stands in as the header picture, at 32 by 32 pixels.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(32, 32));
    texto_02 = new QLabel(tr("Inserir / Restaurar Múltiplas Páginas"));
    texto_02->setObjectName("texto_02");
    texto_02->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    texto_03 = new QLabel(
        tr("Insira ou Restaura o Quilmaro Profissional em múltiplas Páginas HTML. Selecione apenas "
           "os arquivos que farão parte desta operação."));
    texto_03->setObjectName("texto_03");
    texto_03->setAlignment(Qt::AlignCenter);
    texto_03->setWordWrap(true);
    QFont pequena = texto_03->font();
    // The subtitle is set at 85% of the default size, so a 10 pt font becomes 8.5 pt.
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    texto_03->setFont(pequena);

    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    textos->addWidget(texto_02);
    textos->addWidget(texto_03);
    auto* layout = new QHBoxLayout(painel);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(Image1);
    layout->addLayout(textos, 1);

    auto* faixa = new QWidget;
    auto* pilha = new QVBoxLayout(faixa);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    pilha->addWidget(painel);
    // A sunken line separates the white header from the body below it.
    auto* borda = new QFrame;
    borda->setFrameShape(QFrame::HLine);
    borda->setFrameShadow(QFrame::Sunken);
    pilha->addWidget(borda);
    return faixa;
}

QWidget* Tform_paginashtml::criar_campo_pasta() {
    texto_01 = new QLabel(tr("Pesquisar No Diretório"));
    texto_01->setObjectName("texto_01");
    pesquisar = new QLineEdit;
    pesquisar->setObjectName("pesquisar");
    pesquisar->setToolTip(tr("Defina um diretório para a busca de arquivos"));
    pesquisar->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(215, 255, 215); }"));
    // A folder icon at the field's right end opens the folder chooser through `pesquisarBrowse`.
    QAction* procurar = pesquisar->addAction(style()->standardIcon(QStyle::SP_DirIcon),
                                             QLineEdit::TrailingPosition);
    procurar->setObjectName("pesquisar_procurar");
    connect(procurar, &QAction::triggered, this, &Tform_paginashtml::pesquisarBrowse);
    texto_01->setBuddy(pesquisar);

    auto* campo = new QWidget;
    auto* layout = new QVBoxLayout(campo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(texto_01);
    layout->addWidget(pesquisar);
    return campo;
}

QWidget* Tform_paginashtml::criar_tipo_operacao() {
    tipo_operacao = new QGroupBox(tr("Tipo de Operação"));
    tipo_operacao->setObjectName("tipo_operacao");
    // The ids 0 and 1 given below equal `operacao_inserir` and `operacao_restaurar`, so
    // `checkedId` serves directly as `operacao()`.
    grupo_operacao_ = new QButtonGroup(tipo_operacao);
    auto* layout = new QHBoxLayout(tipo_operacao);
    const QString itens[] = {tr("Inserir Estilos de Cores"), tr("Restaurar Páginas")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(itens[i]);
        item->setObjectName(QStringLiteral("tipo_operacao_%1").arg(i));
        grupo_operacao_->addButton(item, i);
        layout->addWidget(item);
    }
    // This has to follow the loop: before it, `button(operacao_inserir)` finds no button and
    // nothing gets checked.
    definir_operacao(operacao_inserir);
    return tipo_operacao;
}

QPushButton* Tform_paginashtml::botao_da_acao(const QString& nome, const QString& texto,
                                              const QString& dica) {
    auto* botao = new QPushButton(texto);
    botao->setToolTip(dica);
    botao->setFocusPolicy(Qt::NoFocus);
    // With auto-default off, focus never makes one of these buttons the default that Enter would
    // press.
    botao->setAutoDefault(false);
    // When no action is found, the button stays unlinked and its caller wires it by hand, as
    // happens with the cancel button.
    if (QAction* acao = lista_acoes->acao(nome)) {
        connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
        connect(acao, &QAction::changed, botao,
                [botao, acao] { botao->setEnabled(acao->isEnabled()); });
    }
    return botao;
}

QWidget* Tform_paginashtml::criar_botoes() {
    bt_buscar = botao_da_acao("iniciar_busca", tr("&Iniciar Busca"),
                              tr("Inicia - se a busca no diretório especificado"));
    bt_buscar->setObjectName("bt_buscar");
    bt_buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    bt_cancel = botao_da_acao({}, tr("&Cancelar Busca"), tr("Cancela a busca"));
    bt_cancel->setObjectName("bt_cancel");
    bt_cancel->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    // The search turns this on when it starts and off when it ends; `bt_cancelClick` also turns it
    // off.
    bt_cancel->setEnabled(false);
    connect(bt_cancel, &QPushButton::clicked, this, &Tform_paginashtml::bt_cancelClick);
    bt_iniciar =
        botao_da_acao("iniciar_operacao", tr("&Iniciar Operação"),
                      tr("Inicia - se a operação especificada na categoria \"Tipo de Operação\""));
    bt_iniciar->setObjectName("bt_iniciar");
    bt_iniciar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    auto* fila = new QWidget;
    auto* layout = new QHBoxLayout(fila);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bt_buscar);
    layout->addWidget(bt_cancel);
    layout->addStretch();
    layout->addWidget(bt_iniciar);
    return fila;
}

QStatusBar* Tform_paginashtml::criar_barra_estado() {
    barra_estado_info = new QStatusBar;
    barra_estado_info->setObjectName("barra_estado_info");
    barra_estado_info->setSizeGripEnabled(false);
    // Panel 1 takes the rest of the width: the count no longer fits 100 pixels in today's fonts.
    for (int i = 0; i < 2; ++i) {
        paineis_[i] = new QLabel;
        paineis_[i]->setAlignment(Qt::AlignCenter);
        paineis_[i]->setFrameShape(QFrame::StyledPanel);
        paineis_[i]->setFrameShadow(QFrame::Sunken);
    }
    // The status texts go in panel 0 at a fixed 280 pixels.
    paineis_[0]->setFixedWidth(280);
    barra_estado_info->addWidget(paineis_[0]);
    barra_estado_info->addWidget(paineis_[1], 1);
    return barra_estado_info;
}

void Tform_paginashtml::criar_acoes() {
    // The action list is parented to the dialog, so it is deleted with the dialog.
    lista_acoes = new TListaAcoes(this);
    connect(lista_acoes->criar("iniciar_busca", tr("&Iniciar Busca")), &QAction::triggered, this,
            &Tform_paginashtml::iniciar_buscaExecute);
    connect(lista_acoes->criar("selecionar_todos", tr("&Selecionar Tudo")), &QAction::triggered,
            this, &Tform_paginashtml::selecionar_todosExecute);
    connect(lista_acoes->criar("iniciar_operacao", tr("&Iniciar Operação")), &QAction::triggered,
            this, &Tform_paginashtml::iniciar_operacaoExecute);
}

void Tform_paginashtml::ligar_busca() {
    // Only `.htm` and `.html` files are gathered, and read-only ones are skipped; the search's
    // count of skipped files is reported once it ends.
    buscar_files.mascaras = {"*.htm", "*.html"};
    buscar_files.pular_somente_leitura = true;
    // A new folder updates the status text, each entry read lets events run, and each page found
    // is queued in `achados_`.
    buscar_files.ao_iniciar_pasta = [this](const std::string&) { buscar_filesBeginScanDir(); };
    buscar_files.ao_ler_entrada = [this] { buscar_filesProgress(); };
    buscar_files.ao_encontrar = [this](const std::string& arquivo) {
        buscar_filesFindFile(arquivo);
    };
}

void Tform_paginashtml::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for instance on restore after a
    // minimise. Only the application's own show resets the counters.
    if (!evento->spontaneous()) FormShow();
}

void Tform_paginashtml::FormShow() {
    total_selecionados = 0;
    busca_cancelada = false;
}

void Tform_paginashtml::done(int resultado) {
    // An operation can't be stopped halfway: the dialog stays until its last page is done.
    if (operando_) return;
    // Closing the dialog ends a search still running inside it.
    if (buscando_) bt_cancelClick();
    QDialog::done(resultado);
}

void Tform_paginashtml::pesquisarBrowse() {
    // Many systems have no desktop folder: the home folder stands in for it.
    QString inicial = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(inicial).isDir()) inicial = QDir::homePath();
    const QString pasta = dialogos::escolher_pasta(this, texto_01->text(), inicial);
    // An empty result leaves the field as it was.
    if (!pasta.isEmpty()) pesquisar->setText(pasta);
}

// `checkedId` gives -1 when no button is checked, but the constructor always checks the insert
// button.
int Tform_paginashtml::operacao() const { return grupo_operacao_->checkedId(); }

void Tform_paginashtml::definir_operacao(int item) {
    // An id with no button is ignored.
    if (QAbstractButton* botao = grupo_operacao_->button(item)) botao->setChecked(true);
}

// `indice` must be 0 or 1, the only two panels.
QString Tform_paginashtml::painel_estado(int indice) const { return paineis_[indice]->text(); }

void Tform_paginashtml::definir_painel(int indice, const QString& texto) {
    paineis_[indice]->setText(texto);
}

void Tform_paginashtml::escrever_selecionados(const char* modelo) {
    // The template is translated here because the constants only mark it with `QT_TRANSLATE_NOOP`.
    // For example, 3 ticked files give "3: Arquivo(s) Selecionado(s)".
    selecionados->setText(tr(modelo).arg(total_selecionados));
}

}  // namespace qlmr
