#pragma once
// The multiple pages dialog: finds the HTML pages of a folder (and its subfolders), lets the
// user tick some, and writes the style block into them or removes it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <optional>
#include <string>
#include <vector>

#include "engine/cores.h"
#include "engine/formato_pagina.h"
#include "platform/busca_arquivos.h"
#include "ui/base/acoes.h"

namespace qlmr {

// What the dialog reads from the main window.
class THospedePaginas {
  public:
    virtual ~THospedePaginas() = default;
    virtual TCoresBarra cores() const = 0;  // the seven code fields as they stand
    virtual bool alguma_cor() const = 0;    // any colour button other than clNone
    // The format chosen in the window; a host that doesn't choose keeps the classic one.
    virtual TFormato formato() const { return TFormato::classico; }
};

inline constexpr int operacao_inserir = 0;
inline constexpr int operacao_restaurar = 1;

class Tform_paginashtml : public QDialog {
    Q_OBJECT
  public:
    explicit Tform_paginashtml(THospedePaginas& hospede, QWidget* pai = nullptr);

    // --- Handlers ---
    void FormShow();
    void pesquisarBrowse();
    void iniciar_buscaExecute();
    bool iniciar_buscaUpdate() const;
    void bt_cancelClick();
    void selecionar_todosExecute();
    bool selecionar_todosUpdate() const;
    void lista_arquivosClickCheck(QListWidgetItem* item);
    void iniciar_operacaoExecute();
    bool iniciar_operacaoUpdate() const;
    void buscar_filesBeginScanDir();
    void buscar_filesProgress();
    void buscar_filesFindFile(const std::string& arquivo);

    // Each list item's path when it is ticked, else empty, in list order.
    std::vector<std::optional<std::string>> paginas_marcadas() const;
    // The operation is under way: the dialog answers, but neither closes nor starts anything.
    bool operando() const { return operando_; }

    // The selected item of `tipo_operacao`.
    int operacao() const;
    void definir_operacao(int item);
    QString painel_estado(int indice) const;

    // --- Controls ---
    QWidget* painel = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* texto_01 = nullptr;
    QLabel* texto_02 = nullptr;
    QLabel* texto_03 = nullptr;
    QLineEdit* pesquisar = nullptr;
    QListWidget* lista_arquivos = nullptr;
    QCheckBox* selecao = nullptr;
    QCheckBox* subdiretorio = nullptr;
    QLabel* selecionados = nullptr;
    QGroupBox* tipo_operacao = nullptr;
    QProgressBar* progresso = nullptr;
    QPushButton* bt_buscar = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_iniciar = nullptr;
    QStatusBar* barra_estado_info = nullptr;
    TBuscaArquivos buscar_files;
    TListaAcoes* lista_acoes = nullptr;

    // --- State ---
    int total_selecionados = 0;
    bool busca_cancelada = false;
    int total_somente_leitura = 0;

  protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

  private:
    QWidget* criar_cabecalho();
    QWidget* criar_campo_pasta();
    QWidget* criar_tipo_operacao();
    QWidget* criar_botoes();
    QStatusBar* criar_barra_estado();
    void criar_acoes();
    void ligar_busca();
    QPushButton* botao_da_acao(const QString& nome, const QString& texto, const QString& dica);
    void escrever_selecionados(const char* modelo);
    void definir_painel(int indice, const QString& texto);
    void mostrar_achados();
    // While the operation runs: the controls that would change what it works on are disabled.
    void travar_controles(bool travar);

    THospedePaginas& hospede_;
    QButtonGroup* grupo_operacao_ = nullptr;
    QLabel* paineis_[2] = {};
    bool buscando_ = false;
    bool operando_ = false;
    std::vector<std::string> achados_;  // found, not yet shown in the list
    QElapsedTimer desde_mostrar_;
};

// The dialog while it is open, else nullptr.
extern Tform_paginashtml* form_paginashtml;

}  // namespace qlmr
