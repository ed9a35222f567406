/*
 * Connects the window's dialog, help and clipboard actions to their handlers.
 * ligar_comandos_dialogos looks up each action by name on the window and hooks its triggered
 * signal to a lambda. The window's widget is the connection context, so the connections end when
 * the widget does. The batch pages dialog and the About dialog run modally through
 * dialogos::executar_modal. form_paginashtml and form_sobre point at the matching dialog only
 * while it runs.
 */
#include "ui/comandos/comandos_dialogos.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>

#include "engine/css_barra.h"
#include "platform/ajustes_programa.h"
#include "ui/base/abrir_externo.h"
#include "ui/base/acoes.h"
#include "ui/base/dialogos.h"
#include "ui/comandos/comandos_opcoes.h"
#include "ui/formularios/frm_paginashtml.h"
#include "ui/formularios/frm_sobre.h"
#include "ui/janela/janela_dialogos.h"
#include "ui/janela/painel_cores.h"

namespace qlmr {

Tform_paginashtml* form_paginashtml = nullptr;
Tform_sobre* form_sobre = nullptr;

namespace {

// The colour panel, as the batch dialog sees it.
class THospedeJanela : public THospedePaginas {
  public:
    // Holds a reference to the panel, so it must not outlive it; here it lives only for the
    // dialog's run.
    explicit THospedeJanela(TPainelCores& painel) : painel_(painel) {}
    TCoresBarra cores() const override { return painel_.cores(); }
    bool alguma_cor() const override { return painel_.alguma_cor(); }
    TFormato formato() const override { return painel_.formato(); }

  private:
    TPainelCores& painel_;
};

void multiplospaginasExecute(TJanelaDialogos& janela) {
    THospedeJanela hospede(janela.painel());
    Tform_paginashtml dialogo(hospede, janela.widget());
    form_paginashtml = &dialogo;
    // The guard clears the pointer on every way out of the function, exceptions included, so the
    // pointer is cleared before the dialog is destroyed.
    const auto fechado = qScopeGuard([] { form_paginashtml = nullptr; });
    dialogo.lista_acoes->atualizar_acoes();
    dialogos::executar_modal(dialogo);
}

void Sobre1Click(TJanelaDialogos& janela) {
    Tform_sobre dialogo(janela.widget());
    form_sobre = &dialogo;
    const auto fechado = qScopeGuard([] { form_sobre = nullptr; });
    dialogos::executar_modal(dialogo);
}

void WebSite1Click() { abrir_site(QString::fromUtf8(ajustes::site_fabricante)); }

void Ajuda2Click() {
    const QString ajuda = caminho_ajuda();
    if (!ajuda.isEmpty()) abrir_documento(ajuda);
}

void copiar_cssExecute(TJanelaDialogos& janela) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(css_moderno(janela.painel().cores())));
}

void ao_disparar(QAction* acao, QObject* contexto, std::function<void()> fazer) {
    // A null action is skipped, so an item the window lacks leaves nothing connected.
    if (acao) QObject::connect(acao, &QAction::triggered, contexto, std::move(fazer));
}

}  // namespace

void ligar_comandos_dialogos(TJanelaDialogos& janela) {
    TJanelaDialogos* j = &janela;
    QWidget* w = janela.widget();
    TListaAcoes& acoes = janela.acoes();
    ao_disparar(janela.item("multiplospaginas"), w, [j] { multiplospaginasExecute(*j); });
    ao_disparar(janela.item("verificar_cores"), w, [j] { verificar_coresExecute(j->editor()); });
    ao_disparar(janela.item("config"), w, [w, &acoes] {
        // The options dialog gets a callback that triggers the "inserir_opcao" action through the
        // action list, the same path its menu item takes.
        configExecute(w, [&acoes] { acoes.executar(QStringLiteral("inserir_opcao")); });
    });
    ao_disparar(janela.item("inserir_opcao"), w, [j] { inserir_opcaoExecute(j->editor()); });
    ao_disparar(janela.item("copiar_css"), w, [j] { copiar_cssExecute(*j); });
    ao_disparar(janela.item("Sobre1"), w, [j] { Sobre1Click(*j); });
    ao_disparar(janela.item("WebSite1"), w, [] { WebSite1Click(); });
    ao_disparar(janela.item("Ajuda2"), w, [] { Ajuda2Click(); });
    // The help menu item and ToolButton8 both run the same help command.
    ao_disparar(janela.item("ToolButton8"), w, [] { Ajuda2Click(); });
}

}  // namespace qlmr
