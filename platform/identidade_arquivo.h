#pragma once
// Whether a page replaced by a new file renamed over it would still be the same page: the same
// owner and group, the same links, the same ACLs and extended attributes.
#include <sys/stat.h>

#include <string>

namespace qlmr {

// Yes when this process may give a new file the group `grupo` (root, or a member of it).
bool grupo_restauravel(gid_t grupo);

// Yes when the rename would change the page at `alvo` (not a symbolic link; `dados` its facts):
// an owner or group this process can't restore, more than one hard link, ACLs or extended
// attributes, or a folder this process can't write. Such a page is written in place instead.
// The SELinux label is not counted: a new file gets the label the policy gives that folder,
// which is what relabelling the page would give it too.
bool troca_muda_identidade(const std::string& alvo, const struct stat& dados);

}  // namespace qlmr
