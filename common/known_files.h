#ifndef KESTA_COMMON_KNOWN_FILES_H_
#define KESTA_COMMON_KNOWN_FILES_H_

// What a program last read of, or wrote to, each stored file, so that reading it again
// costs one look at the file instead of opening and reading it.
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kesta {

// A stored file as the program last saw it: its first bytes, and its status then.
struct KnownFile {
  std::vector<uint8_t> head;
  struct stat status;

  // Whether `head` holds the file's first `size` bytes, or the whole file when shorter.
  bool Covers(size_t size) const;
  bool Whole() const { return Covers(static_cast<size_t>(status.st_size)); }
};

// Remembers stored files by name. A file is served again only while a look at it
// (fstatat, without following a symbolic link) finds the same regular file unchanged:
// the same device and inode, size, permission bits, owner and group, and the same times
// of its last change of content and of status. Whatever writes, replaces, renames or
// deletes a file, or changes its permission bits or owner, changes one of these. Only
// files that the program opened for writing, or wrote itself, are remembered, so a file
// served again is still one it may write.
class KnownFiles {
 public:
  // The file `name`, at `path`, if remembered and unchanged since; else nothing, and it is
  // forgotten.
  const KnownFile* Find(const std::string& name, const std::string& path);
  void Remember(const std::string& name, std::vector<uint8_t> head, const struct stat& status);
  void Forget(const std::string& name) { files_.erase(name); }

 private:
  std::map<std::string, KnownFile> files_;
};

}  // namespace kesta

#endif  // KESTA_COMMON_KNOWN_FILES_H_
