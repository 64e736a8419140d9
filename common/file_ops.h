#ifndef KESTA_COMMON_FILE_OPS_H_
#define KESTA_COMMON_FILE_OPS_H_

// Building blocks of the file layer (file_system.h): descriptors, whole reads and
// writes, the working directory's changing calls, and the commit of a set of changes.
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_system.h"
#include "common/posix_calls.h"
#include "common/unique_fd.h"

namespace kesta::file_ops {

// Throws the FatalError of `error_number` (DiskErrorText).
[[noreturn]] void Fail(int error_number);

// Reads at most `limit` bytes of `fd` (a regular file), from its current offset, to its
// end. `expected` is how many bytes the file is thought to hold from there (its size by
// fstat): the buffer starts at that size, not at `limit`, and a read that ends there ends
// the reading.
Bytes ReadUpTo(int fd, size_t limit, size_t expected);

// Holds back the signals that would end the program (SIGTERM, SIGHUP, SIGQUIT) while a
// save or a recovery runs; one that arrived meanwhile takes effect when it is done.
class EndingSignalsHeld : public SignalsHeld {
 public:
  EndingSignalsHeld() : SignalsHeld({SIGTERM, SIGHUP, SIGQUIT}) {}
};

// Opens stored file `path` with `flags` and returns its descriptor, with *info its
// status. It never follows a symbolic link, never waits (a FIFO) and never takes a
// terminal; anything but a regular file is "Path/File access error", as is a file that
// cannot be opened for what it is (a socket). Without O_CREAT, a file that does not
// exist gives -1 (errno ENOENT).
int OpenStored(const std::string& path, int flags, struct stat* info);

// Fails with "Path/File access error" when a stored file of `size` bytes is too large to
// be one of KESTA's (kMaxStoredFileSize).
void CheckStoredSize(off_t size);

using CallSeam = std::function<void(std::string_view call)>;

// The working directory. Each call that changes the disk is first announced to the test
// seam; every failure throws the disk error. `descriptor` (which may outlive this object)
// keeps the directory open for its listings and syncs.
class Directory {
 public:
  Directory(std::string path, const CallSeam& seam, DirectoryDescriptor* descriptor)
      : path_(std::move(path)), seam_(seam), descriptor_(descriptor) {}

  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
  const std::string& path() const { return path_; }
  void Announce(std::string_view call) const;

  // Fails as a save would when the directory takes no new file, even for a save whose
  // files are all unchanged.
  void CheckWritable() const;
  // Creates a new file from the temporary name template `*name` (TemporaryTemplate) and
  // returns its descriptor; *name becomes the file's name.
  int CreateTemporary(std::string* name) const;
  // Opens stored file `name` for reading and writing, creating it when missing
  // (OpenStored), and returns its descriptor.
  int CreateStored(std::string_view name) const;
  // Writes all of `data` to `fd` from the start of the file, then syncs it when `sync`.
  void WriteFile(int fd, std::span<const uint8_t> data, bool sync) const;
  void Rename(std::string_view from, std::string_view to) const;
  // Deletes `name`; a file that does not exist is skipped.
  void Delete(std::string_view name) const;
  // Syncs the directory itself: its names, as renamed and deleted, reach the disk.
  void Sync() const;
  // The directory's descriptor; -1, with errno set, when it cannot be opened.
  int Descriptor() const { return descriptor_->Get(path_); }

 private:
  std::string path_;
  const CallSeam& seam_;
  DirectoryDescriptor* descriptor_;
};

// One change of a save: file `name` gets its new record, the bytes beyond the record
// kept, or, without content, is deleted. `content` is the whole new file: the record (its
// first `record_size` bytes), then what lay beyond the record in the old file. When the
// file `existed`, `old` is the old file, open for reading and writing, and `old_size` its
// size; `mode`, `owner` and `group` are its permission bits, owner and group (for a new
// file, the bits a new file gets).
struct Change {
  std::string name;
  std::optional<Bytes> content;
  size_t record_size = 0;
  bool existed = false;
  UniqueFd old;  // may be closed even when the file existed: it is opened when needed
  size_t old_size = 0;
  Bytes old_record;  // the old file's first record_size bytes (or fewer, when shorter)
  mode_t mode = 0;
  std::optional<uid_t> owner;
  std::optional<gid_t> group;
  // Set by the save: the file's status once written, when known.
  std::optional<struct stat> written;
};

// Makes `changes` as one set, by the protocol of file_system.h. With
// `fail_before_commit` (PosixFileSystem's test seam), a save of several files fails just
// before its commit point.
void CommitChanges(const Directory& directory, std::vector<Change>& changes, Durability durability,
                   bool fail_before_commit);

// RecoverInterruptedCommit of PosixFileSystem.
void RecoverCommit(const Directory& directory);

}  // namespace kesta::file_ops

#endif  // KESTA_COMMON_FILE_OPS_H_
