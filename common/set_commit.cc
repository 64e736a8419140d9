// The save of a set of files: the protocol in file_system.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <span>

#include "common/commit_record.h"
#include "common/file_ops.h"
#include "common/program_end.h"

namespace kesta::file_ops {
namespace {

// The files of a save that is not committed yet: deleted if the save fails before.
class Uncommitted {
 public:
  explicit Uncommitted(const Directory& directory) : directory_(directory) {}
  ~Uncommitted() {
    for (const std::string& name : names_) ::unlink(directory_.PathOf(name).c_str());
  }
  Uncommitted(const Uncommitted&) = delete;
  Uncommitted& operator=(const Uncommitted&) = delete;

  void Add(std::string name) { names_.push_back(std::move(name)); }
  void Commit() { names_.clear(); }

 private:
  const Directory& directory_;
  std::vector<std::string> names_;
};

std::span<const uint8_t> RecordOf(const Change& change) {
  return std::span<const uint8_t>(*change.content).first(change.record_size);
}

// A new file beside `change`'s file, with its new content, permission bits and owner;
// returns its name.
std::string WriteTemporary(const Directory& directory, const Change& change, bool sync,
                           Uncommitted* uncommitted) {
  std::string name = TemporaryTemplate(change.name);
  UniqueFd out(directory.CreateTemporary(&name));
  uncommitted->Add(name);
  if (change.owner) {
    // Keeps the owner where the system permits; a user may not give a file away.
    directory.Announce("fchown");
    if (::fchown(out.get(), *change.owner, *change.group) != 0 && errno != EPERM) Fail(errno);
  }
  directory.Announce("fchmod");
  if (::fchmod(out.get(), change.mode) != 0) Fail(errno);
  directory.WriteFile(out.get(), *change.content, sync);
  if (!out.Close()) Fail(errno);
  return name;
}

// The status of file `name` as it is now, for the program's memory of it.
std::optional<struct stat> StatusOf(const Directory& directory, std::string_view name) {
  struct stat status;
  if (::fstatat(AT_FDCWD, directory.PathOf(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return std::nullopt;
  }
  return status;
}

// Ends a write over `file`: notes the file's status once written in `change` (when fstat
// tells it), then closes the file.
void NoteWrittenAndClose(UniqueFd& file, Change& change) {
  struct stat status;
  if (::fstat(file.get(), &status) == 0) change.written = status;
  if (!file.Close()) Fail(errno);
}

// A disk writes a sector whole or not at all, even at a power cut (the smallest sector:
// 512 bytes). Every record lies within the first sector of its file.
constexpr size_t kSectorSize = 512;
static_assert(kMaxCommittedRecordSize <= kSectorSize);

// Whether a save of `change` alone may write its record over the old one: it may when the
// old file holds at least the whole record, so that the write changes bytes of one sector
// and neither the file's size nor its blocks.
bool RewritesInPlace(const Change& change) {
  return change.content && change.existed && change.old_size >= change.record_size;
}

// A save of one file in place (RewritesInPlace): its new record over its first bytes. A
// write or sync that fails puts the old record back, so that the failed save leaves the
// file as it was. Returns false, having changed nothing, when the file has gone or shrunk
// since it was checked.
bool RewriteInPlace(const Directory& directory, Change& change, bool sync) {
  UniqueFd file = std::move(change.old);
  if (!file.valid()) {
    struct stat info;
    file = UniqueFd(OpenStored(directory.PathOf(change.name), O_RDWR, &info));
    if (!file.valid() || static_cast<size_t>(info.st_size) < change.record_size) return false;
  }
  try {
    directory.WriteFile(file.get(), RecordOf(change), sync);
  } catch (...) {
    if (::pwrite(file.get(), change.old_record.data(), change.old_record.size(), 0) >= 0) {
      ::fsync(file.get());
    }
    throw;
  }
  NoteWrittenAndClose(file, change);
  return true;
}

// A save of one file: its new record over the old one (RewritesInPlace), else its new
// content to a temporary file, which is renamed over it.
void ReplaceAlone(const Directory& directory, Change& change, bool sync) {
  if (!change.content) {
    directory.Delete(change.name);
    if (sync) directory.Sync();
    return;
  }
  if (RewritesInPlace(change) && RewriteInPlace(directory, change, sync)) return;
  Uncommitted uncommitted(directory);
  std::string temporary = WriteTemporary(directory, change, sync, &uncommitted);
  directory.Rename(temporary, change.name);
  uncommitted.Commit();
  if (sync) directory.Sync();
  change.written = StatusOf(directory, change.name);
}

// Before step 1: room on the disk for an old file that grows, so that a full disk fails
// the save while every file is as it was, not while the files are rewritten. A file
// system that cannot reserve room (EOPNOTSUPP) is written without.
void Reserve(const Directory& directory, Change& change) {
  if (!change.content || !change.existed || change.record_size <= change.old_size) return;
  if (!change.old.valid()) change.old = UniqueFd(directory.CreateStored(change.name));
  directory.Announce("fallocate");
  if (::fallocate(change.old.get(), FALLOC_FL_KEEP_SIZE, 0,
                  static_cast<off_t>(change.record_size)) != 0 &&
      (errno == ENOSPC || errno == EDQUOT)) {
    Fail(errno);
  }
}

// The commit record of `changes`: each file's new record, or its deletion.
CommitRecord RecordFor(const std::vector<Change>& changes) {
  CommitRecord record;
  for (const Change& change : changes) {
    std::optional<Bytes> bytes;
    if (change.content) bytes.emplace(RecordOf(change).begin(), RecordOf(change).end());
    record.push_back({change.name, std::move(bytes)});
  }
  return record;
}

// Step 1: once this returns, the save is committed.
void WriteCommitRecord(const Directory& directory, const std::vector<Change>& changes, bool sync,
                       bool fail_before_commit) {
  std::string text = EncodeCommitRecord(RecordFor(changes));
  Uncommitted uncommitted(directory);
  directory.Announce("create");
  UniqueFd out(::open(directory.PathOf(kCommitRecordFile).c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.get() < 0) Fail(errno);
  uncommitted.Add(kCommitRecordFile);
  if (fail_before_commit) throw FatalError("Path/File access error");
  directory.WriteFile(
      out.get(),
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), sync);
  if (!out.Close()) Fail(errno);
  if (sync) directory.Sync();
  uncommitted.Commit();
}

// Step 2 for one file: its record over the file's first bytes, in place (the file is
// created when missing). Returns whether a name was created or deleted.
bool Apply(const Directory& directory, Change& change, bool sync) {
  if (!change.content) {
    directory.Delete(change.name);
    return true;
  }
  UniqueFd file = std::move(change.old);
  if (!file.valid()) file = UniqueFd(directory.CreateStored(change.name));
  directory.WriteFile(file.get(), RecordOf(change), sync);
  NoteWrittenAndClose(file, change);
  return !change.existed;
}

}  // namespace

void CommitChanges(const Directory& directory, std::vector<Change>& changes, Durability durability,
                   bool fail_before_commit) {
  if (changes.empty()) return;
  bool sync = durability == Durability::kSynced;
  EndingSignalsHeld held;
  if (changes.size() == 1) {
    // One write within a sector, one rename or one deletion replaces the set as a whole.
    ReplaceAlone(directory, changes.front(), sync);
    return;
  }
  for (Change& change : changes) Reserve(directory, change);
  WriteCommitRecord(directory, changes, sync, fail_before_commit);
  // From here on, a start after a crash finishes the save from its commit record.
  bool names_changed = false;
  for (Change& change : changes) names_changed |= Apply(directory, change, sync);
  if (sync && names_changed) directory.Sync();
  directory.Delete(kCommitRecordFile);
}

}  // namespace kesta::file_ops
