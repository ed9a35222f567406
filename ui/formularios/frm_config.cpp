/*
 * Builds the editor options dialog: two pages in a stacked widget, switched by a tab bar below
 * them, with OK and Cancel. The first page holds the background and active-line colour buttons and
 * the two line-number boxes; the second holds a grid of highlight colour buttons. FormShow fills
 * the controls from the stored options and opcoes() reads them back, both mapping buttons to the
 * same colour slots. The dialog shows stored values only once FormShow has run.
 */
#include "ui/formularios/frm_config.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qlmr {

namespace {

// The labels of the editor's colours come from the core; marked here for the translators.
[[maybe_unused]] const char* const rotulos_traduzidos[] = {
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Cor do Plano de Fundo do Editor do Código Fonte"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Cor da Linha Ativa do Editor do Código Fonte"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Atributos"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Comentários"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Atributos Conhecidos"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Palavras Chaves"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Palavras Desconhecidas"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Atributos de Valores"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Atributos CSS"),
    QT_TRANSLATE_NOOP("qlmr::Tform_config", "Atributos Valores CSS"),
};

}  // namespace

// The tab bar sits under the pages and drives them; OK is the default button, so Enter accepts.
Tform_config::Tform_config(QWidget* pai) : QDialog(pai) {
    setObjectName("form_config");
    setWindowTitle(tr("Opções do Editor do Código Fonte"));
    setFixedSize(414, 297);

    pagelista = new QStackedWidget(this);
    pagelista->setObjectName("pagelista");
    // Pages are added in the tabs' order because selecionadorClick uses the tab index as the page
    // index.
    pagelista->addWidget(criar_page_01());
    pagelista->addWidget(criar_page_02());

    selecionador = new QTabBar(this);
    selecionador->setObjectName("selecionador");
    selecionador->addTab(tr("Configurações"));
    selecionador->addTab(tr("Estilos de Cores"));
    selecionador->setShape(QTabBar::RoundedSouth);
    connect(selecionador, &QTabBar::currentChanged, this, &Tform_config::selecionadorClick);

    bt_ok = new QPushButton(QStringLiteral("OK"), this);
    bt_ok->setObjectName("bt_ok");
    bt_ok->setDefault(true);
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    bt_cancel = new QPushButton(tr("Cancelar"), this);
    bt_cancel->setObjectName("bt_cancel");
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(bt_ok);
    rodape->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(pagelista, 1);
    layout->addWidget(selecionador);
    layout->addLayout(rodape);
}

// The button's accessible name is the setting's translated label. `ajuste` indexes
// ajustes_cor_editor and equals the button's slot in TOpcoesEditor::cores.
TBotaoCorOpcao* Tform_config::criar_botao(const char* nome, std::size_t ajuste) {
    auto* botao = new TBotaoCorOpcao;
    botao->setObjectName(nome);
    botao->setAccessibleName(tr(ajustes_cor_editor[ajuste].rotulo));
    return botao;
}

// A colour row is the button with its label beside it, the label taking the spare width.
QWidget* Tform_config::linha_cor(TBotaoCorOpcao* botao, std::size_t ajuste) {
    auto* linha = new QWidget;
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(botao);
    layout->addWidget(new QLabel(tr(ajustes_cor_editor[ajuste].rotulo)), 1);
    return linha;
}

QWidget* Tform_config::criar_page_01() {
    page_01 = new QWidget;
    page_01->setObjectName("page_01");
    // Settings 0 and 1 are the background and active-line colours; the highlight colours start at
    // 2.
    cor_01 = criar_botao("cor_01", 0);
    cor_02 = criar_botao("cor_02", 1);
    nlinhas = new QCheckBox(tr("Aparecer Número Nas Linhas"));
    nlinhas->setObjectName("nlinhas");
    inzero = new QCheckBox(tr("Iniciar Com \"Zero\""));
    inzero->setObjectName("inzero");

    auto grupo = [](const QString& titulo, std::initializer_list<QWidget*> filhos) {
        auto* caixa = new QGroupBox(titulo);
        auto* layout = new QVBoxLayout(caixa);
        layout->setContentsMargins(6, 2, 6, 2);
        layout->setSpacing(2);
        for (QWidget* filho : filhos) layout->addWidget(filho);
        return caixa;
    };
    auto* editor =
        grupo(tr("Editor Código Fonte"), {grupo(tr("Cor Plano de Fundo"), {linha_cor(cor_01, 0)}),
                                          grupo(tr("Cor da Linha Ativa"), {linha_cor(cor_02, 1)}),
                                          grupo(tr("Linha Com Números"), {nlinhas, inzero})});
    auto* layout = new QVBoxLayout(page_01);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(editor);
    return page_01;
}

QWidget* Tform_config::criar_page_02() {
    page_02 = new QWidget;
    page_02->setObjectName("page_02");
    auto* cores = new QGroupBox(tr("Cores"));
    auto* grade = new QGridLayout(cores);
    grade->setContentsMargins(6, 4, 6, 4);
    grade->setHorizontalSpacing(6);
    // Buttons fill the grid column by column, four rows to a column: i=5 goes to row 1, column 1.
    // Names are zero-padded, so i=0 gives est_01.
    for (std::size_t i = 0; i < est.size(); ++i) {
        const QByteArray nome = QStringLiteral("est_%1").arg(i + 1, 2, 10, QChar('0')).toLatin1();
        est[i] = criar_botao(nome.constData(), i + 2);
        grade->addWidget(linha_cor(est[i], i + 2), static_cast<int>(i % 4),
                         static_cast<int>(i / 4));
    }
    auto* layout = new QVBoxLayout(page_02);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(cores);
    return page_02;
}

// Slot 0 goes to cor_01, slot 1 to cor_02 and slot i+2 to est[i], the same mapping opcoes() reads
// back.
void Tform_config::FormShow(TArmazemConfig& armazem) {
    const TOpcoesEditor lidas = ler_opcoes(armazem);
    cor_01->definir_cor(lidas.cores[0]);
    cor_02->definir_cor(lidas.cores[1]);
    for (std::size_t i = 0; i < est.size(); ++i) est[i]->definir_cor(lidas.cores[i + 2]);
    nlinhas->setChecked(lidas.numero_linhas);
    inzero->setChecked(lidas.zeros);
}

void Tform_config::selecionadorClick(int indice) { pagelista->setCurrentIndex(indice); }

// Built from the controls alone, so it holds what FormShow loaded plus whatever the user changed.
TOpcoesEditor Tform_config::opcoes() const {
    TOpcoesEditor valores;
    valores.cores[0] = cor_01->cor();
    valores.cores[1] = cor_02->cor();
    for (std::size_t i = 0; i < est.size(); ++i) valores.cores[i + 2] = est[i]->cor();
    valores.numero_linhas = nlinhas->isChecked();
    valores.zeros = inzero->isChecked();
    return valores;
}

}  // namespace qlmr
