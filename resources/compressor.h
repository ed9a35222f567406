#pragma once
// The files the program carries inside itself and writes out: the default page and its picture.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qlmr {

struct TItemCarregado {
    const char* nome;     // "n_01"
    const char* arquivo;  // "_blank.html"
    bool comprimido;      // zlib stream of int32 LE count + bytes
    std::span<const std::uint8_t> conteudo;
};

// The store, in order: n_01 _blank.html, n_02 screen.gif.
const std::vector<TItemCarregado>& compressor();

// The file bytes of an item (inflated). Throws std::runtime_error on a damaged stream.
std::string conteudo_item(const TItemCarregado& item);

// Writes every item into the folder (created if missing); true when all were written.
bool extrair_arquivos(const std::string& pasta);

inline constexpr const char* nome_pagina_padrao = "_blank.html";
inline constexpr const char* nome_figura = "screen.gif";

}  // namespace qlmr
