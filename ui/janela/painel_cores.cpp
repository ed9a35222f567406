/*
 * Builds the colour panel. It holds a column of rows placed by pixel from tabela_slots, each a
 * label, a code field and a colour button, plus a preview checkbox. A field and its button keep
 * each other in step. With preview on, a button change writes the colour block into the host's
 * current page through the TGravacaoFundo queue. Preview and editor reload only if that page is
 * still shown. The host supplies the page, format, editor release and display, and the Inserir,
 * Restaurar, Limpar and format commands enter through the Execute and Update methods.
 */
#include "ui/janela/painel_cores.h"

#include <algorithm>
#include <exception>

#include "engine/bloco_estilo.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"

namespace qlmr {

namespace {

constexpr int topo_primeira_linha = 69;
constexpr int altura_linha = 24;

// The rows were drawn for a small system font: a larger one shrinks until no word is cut off.
void caber_no_espaco(QLabel& rotulo) {
    QFont fonte = rotulo.font();
    const int quebra = rotulo.wordWrap() ? Qt::TextWordWrap : 0;
    const auto nao_cabe = [&] {
        const QSize medida =
            QFontMetrics(fonte)
                .boundingRect(QRect(0, 0, rotulo.width(), 1000), quebra, rotulo.text())
                .size();
        return medida.width() > rotulo.width() || (quebra && medida.height() > rotulo.height());
    };
    while (fonte.pointSizeF() > 6 && nao_cabe()) fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    rotulo.setFont(fonte);
}

// The row labels read as one column: all take the size the longest one needed.
void igualar_fontes(const std::array<QLabel*, total_slots>& rotulos) {
    // The smallest size wins, since caber_no_espaco only shrinks.
    const auto menor =
        std::min_element(rotulos.begin(), rotulos.end(), [](const QLabel* a, const QLabel* b) {
            return a->font().pointSizeF() < b->font().pointSizeF();
        });
    for (QLabel* rotulo : rotulos) rotulo->setFont((*menor)->font());
}

QString texto_codigo(TCor cor) {
    // clNone gives an empty field, so clearing a button clears its code.
    return cor == clNone ? QString() : "#" + QString::fromStdString(cor_para_html(cor));
}

}  // namespace

TPainelCores::TPainelCores(THospedePainel& hospede, QWidget* pai)
    : QGroupBox(tr("Estilo das Cores"), pai), hospede_(hospede) {
    gravacao_ = new TGravacaoFundo(this);
    consulta_ = new TConsultaFormato(this);
    setObjectName(QStringLiteral("g_01"));
    setGeometry(12, 64, 289, 281);
    setMinimumSize(289, 281);

    Label8 = new QLabel(tr("Defina as cores digitando os códigos HTML do tipo "
                           "(#XXXXXX), ou escolhendo pela palheta de cores"),
                        this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(7, 26, 277, 26);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    Label8->setStyleSheet(QStringLiteral("color: blue"));
    caber_no_espaco(*Label8);

    // Slots are numbered from 1 here and in the lambdas; the arrays take slot - 1.
    for (int slot = 1; slot <= total_slots; ++slot) criar_linha(slot);
    igualar_fontes(rotulos_);

    upgrade = new QCheckBox(tr("Visualização Prévia"), this);
    upgrade->setObjectName(QStringLiteral("upgrade"));
    upgrade->setGeometry(8, 248, 137, 17);
    // clicked is not emitted by setChecked, so this does not reach upgradeClick.
    upgrade->setChecked(true);
    upgrade->setToolTip(tr("Traz a visualização de cada mudança de estilos"));
    connect(upgrade, &QCheckBox::clicked, this, &TPainelCores::upgradeClick);
}

void TPainelCores::criar_linha(int slot) {
    const TSlot& dados = tabela_slots[slot - 1];
    // Row n starts at 69 + 24 × (n - 1); row 3, for instance, at 117.
    const int topo = topo_primeira_linha + altura_linha * (slot - 1);

    auto* rotulo = new QLabel(QString::fromUtf8(dados.rotulo), this);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo->setGeometry(0, topo + 3, 157, 16);
    caber_no_espaco(*rotulo);
    rotulos_[slot - 1] = rotulo;

    auto* campo = new TCampoCodigo(this);
    campo->setObjectName(QString::fromUtf8(dados.campo));
    campo->setGeometry(160, topo, 73, 21);
    rotulo->setBuddy(campo);

    auto* botao = new TBotaoCor(this);
    botao->setObjectName(QString::fromUtf8(dados.botao));
    botao->setGeometry(237, topo, 39, 22);

    campos_cor[slot - 1] = campo;
    botoes_cor[slot - 1] = botao;
    connect(campo, &QLineEdit::textChanged, this, [this, slot] { campo_mudou(slot); });
    connect(botao, &TBotaoCor::mudou, this, [this, slot] { botao_mudou(slot); });
}

TCoresBarra TPainelCores::cores() const {
    TCoresBarra barra;
    // Codes are taken from the fields as typed, empty included.
    for (int i = 0; i < total_slots; ++i) barra[i] = campos_cor[i]->text().toStdString();
    return barra;
}

bool TPainelCores::alguma_cor() const {
    return std::any_of(botoes_cor.begin(), botoes_cor.end(),
                       [](const TBotaoCor* botao) { return botao->cor() != clNone; });
}

void TPainelCores::campo_mudou(int slot) {
    // Only here is an error caught: a code being typed must not end the program.
    try {
        ajustar_campo_e_botao(slot);
    } catch (...) {
        dialogos::mensagem(this, tr("Ocorreu um erro neste programa !"), tr("Erro Desconhecido"),
                           QMessageBox::Critical);
    }
}

void TPainelCores::ajustar_campo_e_botao(int slot) {
    const QString texto = campos_cor[slot - 1]->text();
    TBotaoCor* botao = botoes_cor[slot - 1];
    if (texto.isEmpty()) botao->definir_cor(clNone);
    // Any other length, such as a half-typed "#12", leaves the button's colour as it was.
    if (texto.size() == TCampoCodigo::max_usuario)
        botao->definir_cor(html_para_cor(texto.toStdString()));
}

void TPainelCores::botao_mudou(int slot) {
    campos_cor[slot - 1]->setText(texto_codigo(botoes_cor[slot - 1]->cor()));
    // Without preview the page is not written; the colours wait for Inserir.
    if (previa_ativa) escrever_pagina();
}

// A cancelled write leaves the page as it is; the fields and buttons keep the new colours, for a
// later change or Inserir to write.
void TPainelCores::escrever_pagina() {
    if (!hospede_.liberar_editor()) return;
    escrever_em(hospede_.pagina_atual());
}

void TPainelCores::escrever_em(const QString& pagina) { escrever(pagina, false); }

void TPainelCores::escrever(const QString& pagina, bool so_se_gerada) {
    const std::string caminho = caminho_nativo(pagina);
    const TFormato escolhido = hospede_.formato();
    // The notice is raised at once on the window's thread, even when the write itself waits in the
    // queue.
    if (escolhido == TFormato::classico && pagina_com_doctype(caminho))
        hospede_.avisar_doctype(pagina);
    // Returns whether the page is to be shown again: after every write, written or not.
    auto operacao = [caminho, codigos = cores(), escolhido, so_se_gerada] {
        if (so_se_gerada && !pagina_gerada(caminho)) return false;
        gerar_estilos(caminho, codigos, nullptr, escolhido);
        return true;
    };
    gravacao_->executar(
        caminho, std::move(operacao),
        [this, caminho, atual = hospede_.pagina_atual()](bool mostrar_de_novo) {
            if (mostrar_de_novo) mostrar(caminho, atual);
        },
        !so_se_gerada);
}

void TPainelCores::mostrar(const std::string& pagina, const QString& atual_no_pedido) {
    TExibicao* exibicao = hospede_.exibicao();
    // The view follows only if the user is still on the page that was current when the write was
    // asked, so a late large write does not pull the window back.
    if (!exibicao || hospede_.pagina_atual() != atual_no_pedido) return;
    exibicao->navegar(pagina);
    exibicao->recarregar_editor(pagina);
}

// Whether the page carries a block is asked of the write itself, where a large page's whole
// read does not hold the window; a page known to carry none is left alone at once.
void TPainelCores::formato_mudou() {
    if (!previa_ativa || !alguma_cor()) return;
    const auto pela_cabeca = formato_pela_cabeca(caminho_nativo(hospede_.pagina_atual()));
    // An outer empty result leaves the decision to the write. An inner empty one means the head
    // shows no block, so nothing is written.
    if (pela_cabeca && !pela_cabeca->has_value()) return;
    if (!hospede_.liberar_editor()) return;
    escrever(hospede_.pagina_atual(), true);
}

void TPainelCores::inserirExecute() { escrever_pagina(); }

bool TPainelCores::inserirUpdate() const { return alguma_cor(); }

void TPainelCores::restaurarExecute() {
    if (!hospede_.liberar_editor()) return;
    const std::string caminho = caminho_nativo(hospede_.pagina_atual());
    gravacao_->executar(
        caminho, [caminho] { return restaurar_pagina(caminho); },
        [this, caminho, atual = hospede_.pagina_atual()](bool gravou) {
            // Only a restore that reports a change reloads the view, whereas escrever reloads
            // after every write it ran.
            if (gravou) mostrar(caminho, atual);
        });
}

bool TPainelCores::restaurarUpdate() const {
    return consulta_->gerada(caminho_nativo(hospede_.pagina_atual()));
}

void TPainelCores::limpar_configExecute() {
    // With preview off during the loop, any button change it causes writes nothing; afterwards
    // preview follows the checkbox again.
    previa_ativa = false;
    for (int i = 0; i < total_slots; ++i) {
        campos_cor[i]->clear();
        botoes_cor[i]->definir_cor(clNone);
    }
    previa_ativa = upgrade->isChecked();
    campos_cor[0]->setFocus();
}

bool TPainelCores::limpar_configUpdate() const { return alguma_cor(); }

void TPainelCores::upgradeClick() { previa_ativa = upgrade->isChecked(); }

}  // namespace qlmr
