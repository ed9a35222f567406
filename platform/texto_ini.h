#pragma once
// INI text held in memory: reading a value, and changing one key or dropping one section while
// every other line keeps its exact bytes. Names match without regard to (ASCII) case. Reading
// and writing see the same lines: a line starting with "[" is a header only when a "]" follows
// on it, and the text from a NUL byte on holds nothing (it is kept, never edited).
#include <optional>
#include <string>
#include <string_view>

namespace qlmr::ini {

// nullopt when the section or the key is absent. A key met twice reads as its last line.
std::optional<std::string> ler_valor(std::string_view texto, const std::string& secao,
                                     const std::string& chave);

// Sets the key in every section of that name (each line of the key), or adds it after the
// section's last key, or adds the section at the end. Lines written end in CR LF.
std::string gravar_valor(std::string_view texto, const std::string& secao, const std::string& chave,
                         const std::string& valor);

// Drops each section of that name: its header through its last key line.
std::string apagar_secao(std::string_view texto, const std::string& secao);

// Whether the name or value can be written on one INI line and read back the same.
bool nome_secao_aceito(std::string_view nome);
bool nome_chave_aceito(std::string_view nome);
bool valor_aceito(std::string_view valor);

}  // namespace qlmr::ini
