// Recovery at start: a save cut short is finished or discarded (file_system.h).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The temporary files of ours in the directory, and whether the commit record is there;
// nothing when the directory cannot be listed.
struct Leftovers {
  bool commit_record = false;
  std::vector<std::string> temporary_files;
};

std::optional<Leftovers> ListLeftovers(const Directory& directory) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.path().c_str()));
  if (!dir) return std::nullopt;
  Leftovers found;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (IsTemporaryFile(entry->d_name)) found.temporary_files.push_back(entry->d_name);
    if (std::string_view(entry->d_name) == kCommitRecordFile) found.commit_record = true;
  }
  return found;
}

// Deletes the temporary files of ours among `names`.
void DeleteTemporaryFiles(const Directory& directory, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    struct stat info;
    if (::lstat(directory.PathOf(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    directory.Delete(name);
  }
}

}  // namespace

// A start after a save that ended normally finds nothing to do: one listing of the
// directory tells, before anything else is opened or held back.
void RecoverCommit(const Directory& directory) {
  std::optional<Leftovers> before = ListLeftovers(directory);
  if (before && !before->commit_record && before->temporary_files.empty()) return;
  SignalsHeld held;
  FoundRecord found = ReadCommitRecord(directory);
  if (found.record) {
    for (const CommitStep& step : *found.record) Finish(directory, step);
    directory.Sync();  // the save is whole on disk before its record goes
  }
  if (found.present) directory.Delete(kCommitRecordFile);
  // Listed again: finishing the record has renamed some of them.
  if (std::optional<Leftovers> after = ListLeftovers(directory)) {
    DeleteTemporaryFiles(directory, after->temporary_files);
  }
}

}  // namespace kesta::file_ops
