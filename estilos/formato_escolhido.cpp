/*
 * Reads and writes the chosen page format as "1" or "0" in the per-user store, pointing the store
 * at the user target with encoding on before each access.
 */
#include "estilos/formato_escolhido.h"

#include "estilos/opcoes_editor.h"
#include "platform/cor.h"

namespace qlmr {

TFormato ler_formato_escolhido(TArmazemConfig& armazem) {
    preparar_armazem_opcoes(armazem);
    try {
        return armazem.ler_texto(secao_config, chave_formato_moderno) == "1" ? TFormato::moderno
                                                                             : TFormato::classico;
    } catch (const erro_conversao&) {
        return TFormato::classico;
    }
}

void gravar_formato_escolhido(TArmazemConfig& armazem, TFormato formato) {
    preparar_armazem_opcoes(armazem);
    armazem.escrever_texto(secao_config, chave_formato_moderno,
                           formato == TFormato::moderno ? "1" : "0");
}

}  // namespace qlmr
