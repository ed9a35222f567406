#include "ui/comandos/comandos_formato.h"

#include <QAction>

#include "estilos/formato_escolhido.h"
#include "ui/comandos/comandos_opcoes.h"
#include "ui/janela/janela_estilos.h"
#include "ui/janela/painel_cores.h"

namespace qlmr {

void ligar_comando_formato(TJanelaEstilos& janela) {
    QAction* item = janela.item(QStringLiteral("formato_moderno"));
    if (!item) return;
    item->setChecked(ler_formato_escolhido(armazem_opcoes()) == TFormato::moderno);
    // The user's own clicks only: setting the tick above is no choice to store.
    QObject::connect(item, &QAction::triggered, janela.widget(), [&janela](bool moderno) {
        gravar_formato_escolhido(armazem_opcoes(),
                                 moderno ? TFormato::moderno : TFormato::classico);
        janela.painel().formato_mudou();
    });
}

}  // namespace qlmr
