#pragma once
// The editor options dialog: two pages (colours of the editor and line numbers; highlighting
// colours) behind a tab set, ten colour buttons, two check boxes, OK and "Cancelar".
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <array>

#include "estilos/opcoes_editor.h"
#include "ui/widgets/botao_cor_opcao.h"

namespace qlmr {

class Tform_config : public QDialog {
    Q_OBJECT
  public:
    explicit Tform_config(QWidget* pai = nullptr);

    // Reads the twelve settings into the controls.
    void FormShow(TArmazemConfig& armazem);
    void selecionadorClick(int indice);
    // The values the controls hold, in the settings' order.
    TOpcoesEditor opcoes() const;

    QTabBar* selecionador = nullptr;
    QStackedWidget* pagelista = nullptr;
    QWidget* page_01 = nullptr;
    QWidget* page_02 = nullptr;
    TBotaoCorOpcao* cor_01 = nullptr;
    TBotaoCorOpcao* cor_02 = nullptr;
    std::array<TBotaoCorOpcao*, 8> est{};  // est_01 .. est_08
    QCheckBox* nlinhas = nullptr;
    QCheckBox* inzero = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

  private:
    QWidget* criar_page_01();
    QWidget* criar_page_02();
    TBotaoCorOpcao* criar_botao(const char* nome, std::size_t ajuste);
    QWidget* linha_cor(TBotaoCorOpcao* botao, std::size_t ajuste);
};

// The dialog while it is open, else nullptr.
extern Tform_config* form_config;

}  // namespace qlmr
