#pragma once
// The hidden temporary files a writer puts beside a page: named after the writer's process id,
// so the leftovers of a killed writer can be told from the files of a writer still at work.
#include <string>

namespace qlmr {

// Template for mkostemp in `pasta`: "<pasta>/.qlmr-<pid>-XXXXXX".
std::string modelo_temporario(const std::string& pasta);

// Removes from `pasta` the temporary files whose writer no longer runs; nothing else (other
// names, live writers' files, folders) is touched. Returns how many went. Errors are ignored: a
// leftover is harmless.
int remover_temporarios_mortos(const std::string& pasta);

// The same, at most once per folder per process: a batch run writes thousands of pages into the
// same folders.
void remover_temporarios_mortos_uma_vez(const std::string& pasta);

}  // namespace qlmr
