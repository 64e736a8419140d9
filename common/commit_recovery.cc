// Recovery at start: a save cut short is finished or discarded (file_system.h).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "common/commit_record.h"
#include "common/file_ops.h"

namespace kesta::file_ops {
namespace {

struct FoundRecord {
  bool present = false;
  std::optional<CommitRecord> record;  // empty when the record is damaged
};

// The commit record, if there is one. Anything but a regular file in its place is not a
// record this program wrote: "Path/File access error", and nothing is touched.
FoundRecord ReadCommitRecord(const Directory& directory) {
  struct stat info;
  Fd in(OpenStored(directory.PathOf(kCommitRecordFile), O_RDONLY, &info));
  if (in.get() < 0) return {};
  Bytes text = ReadUpTo(in.get(), kMaxCommitRecordSize + 1, static_cast<size_t>(info.st_size));
  if (text.size() > kMaxCommitRecordSize) return {true, std::nullopt};
  return {true, ParseCommitRecord(
                    std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))};
}

// Makes one step of a committed save, unless it was made before the crash.
void Finish(const Directory& directory, const CommitStep& step) {
  if (step.temporary.empty()) {
    directory.Delete(step.target);
    return;
  }
  struct stat info;
  if (::lstat(directory.PathOf(step.temporary).c_str(), &info) != 0) {
    if (errno == ENOENT) return;  // renamed before the crash
    Fail(errno);
  }
  directory.Rename(step.temporary, step.target);
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Deletes every temporary file of ours in the directory.
void DeleteTemporaryFiles(const Directory& directory) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.path().c_str()));
  if (!dir) return;  // a directory that cannot be listed cannot show one either
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (IsTemporaryFile(entry->d_name)) names.push_back(entry->d_name);
  }
  dir.reset();
  for (const std::string& name : names) {
    struct stat info;
    if (::lstat(directory.PathOf(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    directory.Delete(name);
  }
}

}  // namespace

void RecoverCommit(const Directory& directory) {
  SignalsHeld held;
  FoundRecord found = ReadCommitRecord(directory);
  if (found.record) {
    for (const CommitStep& step : *found.record) Finish(directory, step);
    directory.Sync();  // the save is whole on disk before its record goes
  }
  if (found.present) directory.Delete(kCommitRecordFile);
  DeleteTemporaryFiles(directory);
}

}  // namespace kesta::file_ops
