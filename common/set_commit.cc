// The save of a set of files: the four steps of the protocol in file_system.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Step 1 for one file: returns the temporary file's name.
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

// Step 2: once this returns, the save is committed.
void WriteCommitRecord(const Directory& directory, const CommitRecord& record, bool sync,
                       Uncommitted* uncommitted) {
  std::string text = EncodeCommitRecord(record);
  directory.Announce("create");
  UniqueFd out(::open(directory.PathOf(kCommitRecordFile).c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.get() < 0) Fail(errno);
  uncommitted->Add(kCommitRecordFile);
  directory.WriteFile(out.get(), Bytes(text.begin(), text.end()), sync);
  if (!out.Close()) Fail(errno);
  if (sync) directory.Sync();
}

void Apply(const Directory& directory, const CommitStep& step) {
  if (step.temporary.empty()) {
    directory.Delete(step.target);
  } else {
    directory.Rename(step.temporary, step.target);
  }
}

}  // namespace

void CommitChanges(const Directory& directory, const std::vector<Change>& changes,
                   Durability durability, int fail_after_temporary_files) {
  if (changes.empty()) return;
  bool sync = durability == Durability::kSynced;
  SignalsHeld held;
  Uncommitted uncommitted(directory);
  CommitRecord record;
  int temporaries = 0;
  auto stop_here = [&] {
    if (temporaries == fail_after_temporary_files) throw FatalError("Path/File access error");
  };
  for (const Change& change : changes) {
    std::string temporary;
    if (change.content) {
      stop_here();
      temporary = WriteTemporary(directory, change, sync, &uncommitted);
      ++temporaries;
    }
    record.push_back({temporary, change.name});
  }
  stop_here();
  if (record.size() == 1) {
    // One rename or deletion replaces the set as a whole by itself.
    Apply(directory, record.front());
    uncommitted.Commit();
    if (sync) directory.Sync();
    return;
  }
  WriteCommitRecord(directory, record, sync, &uncommitted);
  uncommitted.Commit();  // from here on, a start after a crash finishes the save
  for (const CommitStep& step : record) Apply(directory, step);
  if (sync) directory.Sync();
  directory.Delete(kCommitRecordFile);
}

}  // namespace kesta::file_ops
