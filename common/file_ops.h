#ifndef KESTA_COMMON_FILE_OPS_H_
#define KESTA_COMMON_FILE_OPS_H_

// Building blocks of the file layer (file_system.h): descriptors, whole reads and
// writes, the working directory's changing calls, and the commit of a set of changes.
#include <signal.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_system.h"

namespace kesta::file_ops {

// Throws the FatalError of `error_number` (DiskErrorText).
[[noreturn]] void Fail(int error_number);

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded.
  bool Close();

 private:
  int fd_;
};

// Reads `fd` to its end.
Bytes ReadAll(int fd);

// Reads at most `limit` bytes of `fd`, from its current offset.
Bytes ReadUpTo(int fd, size_t limit);

// Holds back the signals that would end the program (SIGTERM, SIGHUP, SIGQUIT) while it
// lives; one that arrived meanwhile takes effect when it ends.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

using CallSeam = std::function<void(std::string_view call)>;

// The working directory. Each call that changes the disk is first announced to the test
// seam; every failure throws the disk error.
class Directory {
 public:
  Directory(std::string path, const CallSeam& seam) : path_(std::move(path)), seam_(seam) {}

  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
  const std::string& path() const { return path_; }
  void Announce(std::string_view call) const;

  // Fails as a save would when the directory takes no new file, even for a save whose
  // files are all unchanged.
  void CheckWritable() const;
  // Creates a new file from the temporary name template `*name` (TemporaryTemplate) and
  // returns its descriptor; *name becomes the file's name.
  int CreateTemporary(std::string* name) const;
  // Writes all of `data` to `fd`, then syncs it when `sync`.
  void WriteFile(int fd, const Bytes& data, bool sync) const;
  void Rename(std::string_view from, std::string_view to) const;
  // Deletes `name`; a file that does not exist is skipped.
  void Delete(std::string_view name) const;
  // Syncs the directory itself: its names, as renamed and deleted, reach the disk.
  void Sync() const;

 private:
  std::string path_;
  const CallSeam& seam_;
};

// One change of a save: file `name` gets `content` (with permission bits `mode`), or,
// without content, is deleted.
struct Change {
  std::string name;
  std::optional<Bytes> content;
  mode_t mode = 0;
};

// Makes `changes` as one set, by the protocol of file_system.h. `fail_after_temporary_files`
// is PosixFileSystem's test seam.
void CommitChanges(const Directory& directory, const std::vector<Change>& changes,
                   Durability durability, int fail_after_temporary_files);

// RecoverInterruptedCommit of PosixFileSystem.
void RecoverCommit(const Directory& directory);

}  // namespace kesta::file_ops

#endif  // KESTA_COMMON_FILE_OPS_H_
