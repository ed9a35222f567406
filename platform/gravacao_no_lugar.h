#pragma once
// Writing a page in place, for pages a rename would change (see identidade_arquivo.h), under a
// rollback journal kept in the user's state folder until the page is whole on disk.
#include <string>
#include <string_view>

namespace qlmr {

// Folder of the journals, with a trailing "/": the per-user state folder.
std::string pasta_diarios();

// 1. the page's current bytes and path go to a journal file, flushed (file and folder);
// 2. the page is rewritten in place (same inode) and flushed;
// 3. the journal file is deleted.
// A write that fails puts the old bytes back at once; the journal only stays when even that
// fails, for recuperar_diarios to finish. `alvo` is an absolute path to a regular file. Writers
// of the same page (other runs too) take turns through an advisory lock. Throws
// std::system_error.
void gravar_no_lugar(const std::string& alvo, std::string_view bytes);

}  // namespace qlmr
