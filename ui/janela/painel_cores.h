#pragma once
// The group "Estilo das Cores": seven code fields c_01..c_07, seven colour buttons
// color_01..color_07, the check box `upgrade`, and the rules that write the page live.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <array>

#include "engine/cores.h"
#include "engine/exibicao.h"
#include "engine/formato_pagina.h"
#include "ui/janela/consulta_formato.h"
#include "ui/janela/gravacao_fundo.h"
#include "ui/widgets/botao_cor.h"
#include "ui/widgets/campo_codigo.h"

namespace qlmr {

// What the panel needs from the window that holds it.
class THospedePainel {
  public:
    virtual ~THospedePainel() = default;
    virtual QString pagina_atual() const = 0;  // the file named by file_html
    virtual TExibicao* exibicao() = 0;         // the preview and the source editor
    // Asked before the page is rewritten and the source editor reloaded: true when nothing typed
    // there is unsaved, or the user chose to save or to discard it; false cancels the rewrite.
    virtual bool liberar_editor() = 0;
    // The format pages are written in; a host that doesn't choose keeps the classic one.
    virtual TFormato formato() const { return TFormato::classico; }
    // The classic block is about to go into a page that opens with a DOCTYPE, which its marker
    // line will hide: the host may tell the user. The page is written all the same.
    virtual void avisar_doctype(const QString& /*pagina*/) {}
};

class TPainelCores : public QGroupBox {
    Q_OBJECT
  public:
    explicit TPainelCores(THospedePainel& hospede, QWidget* pai = nullptr);

    std::array<QLineEdit*, total_slots> campos_cor{};
    std::array<TBotaoCor*, total_slots> botoes_cor{};
    QCheckBox* upgrade = nullptr;
    QLabel* Label8 = nullptr;
    bool previa_ativa = false;

    // The seven field texts as they stand.
    TCoresBarra cores() const;
    // Whether any colour button holds a colour other than clNone.
    bool alguma_cor() const;
    // The format the host writes pages in.
    TFormato formato() const { return hospede_.formato(); }

    // Writes the block with the seven codes into `pagina` in the host's format and shows it.
    // A large page is written in the background (gravacao()).
    void escrever_em(const QString& pagina);
    // The page writes, some of which may still be under way.
    TGravacaoFundo& gravacao() { return *gravacao_; }
    // The host's format changed: with the preview on, a page that carries a block is written
    // again at once in the new format, when there are colours to write.
    void formato_mudou();

    // Handlers of the main window's actions that act on the panel.
    void inserirExecute();
    // The panel's half of the rule; a current style file enables `inserir` too (the window's).
    bool inserirUpdate() const;
    void restaurarExecute();
    bool restaurarUpdate() const;
    void limpar_configExecute();
    bool limpar_configUpdate() const;
    void upgradeClick();

    // Change handlers of the fields and buttons, slot N = 1..7.
    void campo_mudou(int slot);
    void botao_mudou(int slot);

  private:
    void criar_linha(int slot);
    void ajustar_campo_e_botao(int slot);
    void escrever_pagina();
    // The block into `pagina`; with `so_se_gerada`, only when the page already carries one.
    void escrever(const QString& pagina, bool so_se_gerada);
    // Shows `pagina` again once written, unless the user has moved on from the page that was
    // current when the write was asked for (a large page's write ends later).
    void mostrar(const std::string& pagina, const QString& atual_no_pedido);

    THospedePainel& hospede_;
    std::array<QLabel*, total_slots> rotulos_{};
    TGravacaoFundo* gravacao_ = nullptr;
    TConsultaFormato* consulta_ = nullptr;
};

}  // namespace qlmr
