/*
 * Connects the main window's dialog, help, web-site and CSS-copy commands. Each connection goes
 * through ao_disparar, which skips any action the window does not have. The batch pages and About
 * dialogs are built on the stack and run modally, with a global naming each one only while it
 * runs. The batch dialog reads the window's colour panel through THospedeJanela. Copiar CSS turns
 * the same panel's colours into modern CSS on the clipboard.
 */
#include "ui/comandos_dialogos.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/css_barra.h"
#include "platform/ajustes_programa.h"
#include "ui/abrir_externo.h"
#include "ui/comandos_opcoes.h"
#include "ui/dialogos.h"
#include "ui/frm_paginashtml.h"
#include "ui/frm_principal.h"
#include "ui/frm_sobre.h"

namespace qlmr {

Tform_paginashtml* form_paginashtml = nullptr;
Tform_sobre* form_sobre = nullptr;

namespace {

// Keeps the global naming an open dialog only while it is open, an error included.
template <typename T>
struct TGlobalDialogo {
    // A reference to the global itself, so the destructor clears the real variable rather than a
    // copy.
    T*& global;
    TGlobalDialogo(T*& g, T* dialogo) : global(g) { global = dialogo; }
    ~TGlobalDialogo() { global = nullptr; }
};

// The colour panel, as the batch dialog sees it.
class THospedeJanela : public THospedePaginas {
  public:
    explicit THospedeJanela(Tform_principal& janela) : janela_(janela) {}
    TCoresBarra cores() const override { return janela_.painel->cores(); }
    bool alguma_cor() const override { return janela_.painel->alguma_cor(); }

  private:
    Tform_principal& janela_;
};

// Declaration order matters here. `aberto` is destroyed first, so form_paginashtml is cleared
// before the dialog dies, and `hospede` outlives the dialog that holds it.
void multiplospaginasExecute(Tform_principal& janela) {
    THospedeJanela hospede(janela);
    Tform_paginashtml dialogo(hospede, &janela);
    TGlobalDialogo aberto(form_paginashtml, &dialogo);
    dialogo.lista_acoes->atualizar_acoes();
    dialogos::executar_modal(dialogo);
}

void Sobre1Click(Tform_principal& janela) {
    Tform_sobre dialogo(&janela);
    TGlobalDialogo aberto(form_sobre, &dialogo);
    dialogos::executar_modal(dialogo);
}

void WebSite1Click() { abrir_site(QString::fromUtf8(ajustes::site_fabricante)); }

// An empty help path opens nothing.
void Ajuda2Click() {
    const QString ajuda = caminho_ajuda();
    if (!ajuda.isEmpty()) abrir_documento(ajuda);
}

void copiar_cssExecute(Tform_principal& janela) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(css_moderno(janela.painel->cores())));
}

// A null action gets no connection. Using `contexto` as the receiver drops the connection when the
// window is destroyed.
void ao_disparar(QAction* acao, QObject* contexto, std::function<void()> fazer) {
    if (acao) QObject::connect(acao, &QAction::triggered, contexto, std::move(fazer));
}

}  // namespace

void ligar_comandos_dialogos(Tform_principal& janela) {
    Tform_principal* j = &janela;
    ao_disparar(janela.acao("multiplospaginas"), j, [j] { multiplospaginasExecute(*j); });
    ao_disparar(janela.acao("verificar_cores"), j, [j] { verificar_coresExecute(*j->Editor); });
    ao_disparar(janela.acao("config"), j,
                [j] { configExecute(j, [j] { j->executar_acao("inserir_opcao"); }); });
    ao_disparar(janela.acao("inserir_opcao"), j, [j] { inserir_opcaoExecute(*j->Editor); });
    ao_disparar(janela.acao("copiar_css"), j, [j] { copiar_cssExecute(*j); });
    ao_disparar(janela.Sobre1, j, [j] { Sobre1Click(*j); });
    ao_disparar(janela.WebSite1, j, [] { WebSite1Click(); });
    ao_disparar(janela.Ajuda2, j, [] { Ajuda2Click(); });
    // ToolButton8 opens the same help as the Ajuda2 menu item.
    ao_disparar(janela.ToolButton8, j, [] { Ajuda2Click(); });
}

}  // namespace qlmr
