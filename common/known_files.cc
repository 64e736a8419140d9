/*
 * Serves remembered file heads only while a fresh look at the path matches the stored status, and
 * drops an entry the first time that check fails.
 */
#include "common/known_files.h"

#include <fcntl.h>

#include <algorithm>

namespace kesta {
namespace {

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Unchanged(const struct stat& now, const struct stat& then) {
  return now.st_dev == then.st_dev && now.st_ino == then.st_ino && now.st_size == then.st_size &&
         now.st_mode == then.st_mode && now.st_uid == then.st_uid && now.st_gid == then.st_gid &&
         SameTime(now.st_mtim, then.st_mtim) && SameTime(now.st_ctim, then.st_ctim);
}

}  // namespace

// A 10-byte file whose 10-byte head is stored covers any request, even 4096, because the minimum
// caps it at the file size.
bool KnownFile::Covers(size_t size) const {
  return head.size() >= std::min(size, static_cast<size_t>(status.st_size));
}

const KnownFile* KnownFiles::Find(const std::string& name, const std::string& path) {
  auto known = files_.find(name);
  if (known == files_.end()) return nullptr;
  struct stat now;
  // A failed fstatat, a file that is not regular such as a symbolic link, or any changed field all
  // count as stale.
  if (::fstatat(AT_FDCWD, path.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode) &&
      Unchanged(now, known->second.status)) {
    return &known->second;
  }
  files_.erase(known);
  return nullptr;
}

void KnownFiles::Remember(const std::string& name, std::vector<uint8_t> head,
                          const struct stat& status) {
  // Replaces any earlier entry for the same name.
  files_[name] = KnownFile{std::move(head), status};
}

}  // namespace kesta
