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
#include "ui/widgets/botao_cor.h"

namespace qlmr {

// What the panel needs from the window that holds it.
class THospedePainel {
public:
    virtual ~THospedePainel() = default;
    virtual QString pagina_atual() const = 0;  // the file named by file_html
    virtual TExibicao* exibicao() = 0;         // the preview and the source editor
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

    // Handlers of the main window's actions that act on the panel.
    void inserirExecute();
    bool inserirUpdate() const;
    void restaurarExecute();
    bool restaurarUpdate() const;
    void limpar_configExecute();
    bool limpar_configUpdate() const;
    void upgradeClick();

private:
    THospedePainel& hospede_;
};

}  // namespace qlmr
