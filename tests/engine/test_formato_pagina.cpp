// Which format a page carries, and whether it opens with a DOCTYPE.
#include "engine/formato_pagina.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/bloco_moderno.h"
#include "pagina_teste.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;

// Classic pages open with this marker, as the classica case shows.
const std::string marcador = "<! Gerado por Quilmaro Profissional";

// Past the first 64 KiB a page is read whole only when it has changed.
const std::string enchimento = std::string(200000, 'x') + "\n";

TEST(formato_pagina, cada_formato_onde_quer_que_esteja) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "p.html";
    const std::string bloco = texto_bloco_moderno(cores_de("#30000"), "\n");
    struct TCaso {
        const char* nome;
        std::string bytes;
        std::optional<TFormato> formato;
    };
    // nullopt means no format. That covers no block, a broken block, or a NUL byte anywhere, even
    // past the head of a large page.
    const TCaso casos[] = {
        {"sem bloco", "<html><head></head></html>", std::nullopt},
        {"classica", marcador + "\r\n<html>", TFormato::classico},
        {"moderna", "<head>" + bloco + "</head>", TFormato::moderno},
        {"moderna no fim de pagina grande", enchimento + bloco, TFormato::moderno},
        {"moderna no inicio de pagina grande", "<head>" + bloco + "</head>" + enchimento,
         TFormato::moderno},
        {"pagina grande sem bloco", enchimento + enchimento, std::nullopt},
        {"inicio sem fim", "<head>" + bloco.substr(0, 100) + "</head>", std::nullopt},
        {"fim sem inicio", "<head>" + bloco.substr(100) + "</head>", std::nullopt},
        {"moderna com NUL", "<head>" + bloco + std::string(1, '\0'), std::nullopt},
        {"pagina grande com NUL no fim", enchimento + bloco + std::string(1, '\0'), std::nullopt},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravar(pagina, caso.bytes);
        // Without the whole read, a large page with nothing near its top stays unknown.
        const bool so_inteira = caso.bytes.starts_with(enchimento);
        // formato_pela_cabeca answers from the page's head alone. The outer optional is empty when
        // the head cannot decide; the inner one holds the format or its absence.
        const auto pela_cabeca = formato_pela_cabeca(pagina);
        EXPECT_EQ(pela_cabeca.has_value(), !so_inteira);
        if (pela_cabeca) {
            EXPECT_EQ(*pela_cabeca, caso.formato);
        }
        // formato_pagina decides in every case here, including those the head alone leaves open.
        EXPECT_EQ(formato_pagina(pagina), caso.formato);
    }
    // What this program wrote itself is known without reading.
    gravar(pagina, enchimento + bloco);
    // Once the format is recorded, the head query knows it even though the block lies past the
    // first 64 KiB.
    anotar_formato(pagina, TFormato::moderno);
    using TSabido = std::optional<std::optional<TFormato>>;
    EXPECT_EQ(formato_pela_cabeca(pagina), TSabido(TFormato::moderno));
    std::filesystem::remove(pagina);
    // A removed page is known to carry no format: the outer optional has a value and the inner one
    // is empty.
    EXPECT_EQ(formato_pela_cabeca(pagina), TSabido(std::in_place));
}

// The answer follows the file, whether it is rewritten in place or replaced by a rename.
TEST(formato_pagina, resposta_segue_o_arquivo) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "p.html";
    const std::string bloco = texto_bloco_moderno(cores_de("#40000"), "\n");
    // The padding keeps the block out of the head, so each answer here comes from reading the
    // whole page.
    gravar(pagina, enchimento);
    EXPECT_EQ(formato_pagina(pagina), std::nullopt);
    gravar(pagina, enchimento + bloco);
    EXPECT_EQ(formato_pagina(pagina), TFormato::moderno);
    gravar(pasta / "nova.html", enchimento + "x");
    // The rename puts a different file at the same path; its answer must not be the previous
    // page's.
    std::filesystem::rename(pasta / "nova.html", pagina);
    EXPECT_EQ(formato_pagina(pagina), std::nullopt);
    std::filesystem::remove(pagina);
    EXPECT_EQ(formato_pagina(pagina), std::nullopt);
}

// A DOCTYPE counts after at most one complete UTF-8 BOM and any spaces, tabs, CR, LF or form
// feeds, in any letter case, with nothing required after the word. Anything else in front,
// including a comment or the classic marker, rules it out.
TEST(formato_pagina, doctype_depois_de_bom_e_espacos) {
    struct TCaso {
        const char* nome;
        std::string inicio;
        bool doctype;
    };
    const TCaso casos[] = {
        {"maiusculo", "<!DOCTYPE html>\n<html>", true},
        {"minusculo", "<!doctype html>", true},
        {"BOM e espacos", "\xEF\xBB\xBF \t\r\n\f<!DocType html>", true},
        {"so a palavra", "<!DOCTYPE", true},
        {"html direto", "<html>", false},
        {"comentario antes", "<!-- x --><!DOCTYPE html>", false},
        {"marcador classico antes", marcador + "\r\n<!DOCTYPE html>", false},
        {"BOM partido", "\xEF\xBB<!DOCTYPE html>", false},
        {"dois BOM", "\xEF\xBB\xBF\xEF\xBB\xBF<!DOCTYPE html>", false},
        {"curto", "<!DOCTYP", false},
        {"vazio", "", false},
        {"so espacos", "  \n", false},
    };
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "p.html";
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(comeca_com_doctype(caso.inicio), caso.doctype);
        // Written with padding after it, so the file check must agree with the string check on a
        // page larger than its head.
        gravar(pagina, caso.inicio + enchimento);
        EXPECT_EQ(pagina_com_doctype(pagina), caso.doctype);
    }
    // A missing file reports no DOCTYPE rather than an error.
    EXPECT_FALSE(pagina_com_doctype(pasta / "nao-existe.html"));
}

}  // namespace
}  // namespace qlmr
