/*
 * Builds the help texts of qlmr: the program description, the global footer, the footers of the
 * page commands, of estilo and of css, and the help of the -c option. The examples of both block
 * formats are built from the engine's own constants (the marker and start lines, tabela_slots, the
 * modern start and end markers), so the help shows the same lines the engine writes.
 * rodape_paginas adds parts that depend on the command name, with one wording for verificar and
 * extra paragraphs for inserir.
 */
#include "cli/textos_ajuda.h"

#include "engine/bloco_estilo.h"
#include "engine/bloco_moderno.h"

namespace qlmr::cli {

namespace {

// Short names in slot order, index N - 1 for slot N, in the same order as the properties in
// tabela_slots.
const char* const nomes_slots[total_slots] = {"face",   "highlight", "3dlight", "darkshadow",
                                              "shadow", "arrow",     "track"};

std::string lista_slots() {
    std::string texto;
    for (int i = 0; i < total_slots; ++i)
        texto += (i ? ", " : "") + std::to_string(i + 1) + " " + nomes_slots[i];
    return texto;
}

// The block as inserir writes it, built from the same names the engine uses.
std::string bloco_exemplo() {
    // Every example line is indented by two spaces; the page's body is shown only as a placeholder
    // line.
    std::string texto = std::string("  ") + linha_marcador + "\n  (the page's own lines)\n  " +
                        linha_inicio + "\n  </body>\n  <STYLE type=\"text/css\">\n  BODY {\n";
    // One declaration per slot with a numbered placeholder, such as "
    // scrollbar-face-color:CODE1;".
    for (int i = 0; i < total_slots; ++i)
        texto += std::string("  ") + tabela_slots[i].propriedade + ":CODE" + std::to_string(i + 1) +
                 ";\n";
    return texto + "  }\n  </STYLE>\n  </html>\n";
}

// The modern block with its CSS left out: what surrounds it is the part a reader needs.
std::string bloco_moderno_exemplo() {
    // The literal is joined to std::string first so the concatenations with the marker views
    // compile.
    return "  " + std::string(marca_inicio_moderno) +
           "\n  <style>\n  (the CSS of 'qlmr css', then html { the seven declarations })\n"
           "  </style>\n  " +
           std::string(marca_fim_moderno) + "\n";
}

}  // namespace

std::string descricao_programa() {
    return "qlmr writes the seven classic scrollbar colours of Quilmaro Profissional into HTML\n"
           "pages as a marked style block, removes the block again, and keeps colour choices\n"
           "in style files (.qlr).";
}

std::string rodape_programa() {
    // This concatenation works because bloco_exemplo returns a std::string, which makes every
    // following + a string append.
    return "\nTwo formats. The classic one (the default, as older versions wrote it) puts a\n"
           "marker line at the top of each page and appends fourteen lines after its last line\n"
           "(every line ends in CR LF):\n" +
           bloco_exemplo() +
           "Only old browser engines read it, and the marker line hides a DOCTYPE, sending the\n"
           "page to quirks mode. The modern one (inserir -m) puts one block right before\n"
           "</head> (else before <body, else at the end), in the page's own line breaks, and\n"
           "touches nothing else:\n" +
           bloco_moderno_exemplo() +
           "Today's browsers paint it. restaurar removes either format, giving back the page;\n"
           "inserir over a page that has a block of either format replaces it, and leaves\n"
           "alone a page that already carries the same block.\n\n"
           "Examples:\n"
           "  qlmr inserir -r -c 1=#D4D0C8 -c 7=#808080 site/\n"
           "  qlmr inserir -m -e azul.qlr index.html\n"
           "  qlmr verificar -r site/\n"
           "  qlmr restaurar -r site/\n"
           "  qlmr estilo azul.qlr -c 6=#000080\n"
           "  qlmr css -e azul.qlr > barra.css\n\n"
           "Exit status: 0 all went well, 1 a page or file failed, 2 bad usage (an unknown\n"
           "command, a missing or unusable style file, inserir without codes).\n"
           "Run 'qlmr COMMAND --help' for the options of a command.";
}

std::string rodape_paginas(const std::string& comando) {
    // Text shared by every command that handles pages; the parts below vary with the command name.
    std::string texto =
        "\nA folder is searched for *.htm and *.html (letters in any case); read-only pages\n"
        "found in folders are skipped and counted. Pages are handled in parallel; output keeps\n"
        "the order of the page list. One failing page does not stop the others.\n";
    // verificar always names each page, so it gets the three verdicts instead of the -v wording.
    if (comando == "verificar")
        texto +=
            "Each page is named with \"has the block (modern)\", \"has the block (classic)\"\n"
            "or \"no block\".\n";
    else
        texto += "With -v each page is named with what was done to it (" +
                 std::string(comando == "inserir" ? "written, unchanged" : "restored, no block") +
                 ",\nskipped as read-only; errors go to standard error), and the last line counts\n"
                 "each kind.\n";
    // Only inserir explains where the codes come from and why classic pages lose their DOCTYPE.
    if (comando == "inserir")
        texto +=
            "Codes come from -e first, then each -c sets one slot; at least one of the two is\n"
            "needed. They are written as given, with a warning for a code that is neither\n"
            "empty nor #RRGGBB. A style file that is missing, a folder, a device or unreadable\n"
            "is a usage error.\n"
            "Without -m the classic format is written; pages that began with a DOCTYPE, which\n"
            "its marker line hides, are counted in one warning at the end.\n"
            "A page already carrying the same block in the same format is read and left alone.\n\n"
            "Example:\n  qlmr inserir -r -m -e azul.qlr -c 3= site/";
    else
        texto += "\nExample:\n  qlmr " + comando + " -r site/";
    return texto;
}

std::string rodape_estilo() {
    return "\nPrints c_01=CODE ... c_07=CODE. With -c the slots given are written first; a\n"
           "missing file is created, other content of an existing file is kept. A file that\n"
           "is a folder, a device or unreadable is a usage error.\n\n"
           "Example:\n  qlmr estilo azul.qlr -c 1=#0000FF -c 7=";
}

std::string rodape_css() {
    return "\nPrints ::-webkit-scrollbar rules drawing the classic bar with these colours, and\n"
           "the standard scrollbar-color for browsers without those rules. Empty slots take\n"
           "the classic system colours.\n\n"
           "Example:\n  qlmr css -c 1=#0000FF -c 7=#C0C0FF > barra.css";
}

std::string ajuda_codigo() {
    // Yields "Set slot N to TEXTO ("N=" empties it); slots: 1 face, 2 highlight, ...".
    return "Set slot N to TEXTO (\"N=\" empties it); slots: " + lista_slots();
}

}  // namespace qlmr::cli
