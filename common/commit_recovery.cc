// Recovery at start: a save cut short is finished or discarded (file_system.h).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
  UniqueFd in(OpenStored(directory.PathOf(kCommitRecordFile), O_RDONLY, &info));
  if (in.get() < 0) return {};
  Bytes text = ReadUpTo(in.get(), kMaxCommitRecordSize + 1, static_cast<size_t>(info.st_size));
  if (text.size() > kMaxCommitRecordSize) return {true, std::nullopt};
  return {true, ParseCommitRecord(
                    std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))};
}

// Makes one step of a committed save again, whether or not it was made before the crash:
// the record is written over the file's first bytes (the file is created when missing),
// synced, or the file is deleted.
void Finish(const Directory& directory, const CommitStep& step) {
  if (!step.record) {
    directory.Delete(step.target);
    return;
  }
  UniqueFd file(directory.CreateStored(step.target));
  directory.WriteFile(file.get(), *step.record, true);
  if (!file.Close()) Fail(errno);
}

// The temporary files of ours in the directory, and whether the commit record is there;
// nothing when the directory cannot be listed.
struct Leftovers {
  bool commit_record = false;
  std::vector<std::string> temporary_files;
};

// Lists the directory through its descriptor, from the start: no descriptor is opened or
// buffer allocated for it.
std::optional<Leftovers> ListLeftovers(const Directory& directory) {
  int fd = directory.Descriptor();
  if (fd < 0 || ::lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
  Leftovers found;
  alignas(struct dirent64) char buffer[2048];
  for (;;) {
    ssize_t size = ::getdents64(fd, buffer, sizeof buffer);
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) return std::nullopt;
    if (size == 0) return found;
    for (ssize_t at = 0; at < size;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
      std::string_view name = entry->d_name;
      if (IsTemporaryFile(name)) found.temporary_files.emplace_back(name);
      if (name == kCommitRecordFile) found.commit_record = true;
      at += entry->d_reclen;
    }
  }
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
  EndingSignalsHeld held;
  // The files are rewritten in place, which a directory that takes no change permits: it
  // must take the deletion of the record before anything is written.
  directory.CheckWritable();
  FoundRecord found = ReadCommitRecord(directory);
  if (found.record) {
    for (const CommitStep& step : *found.record) Finish(directory, step);
    directory.Sync();  // the save is whole on disk before its record goes
  }
  if (found.present) directory.Delete(kCommitRecordFile);
  // Finishing a record writes only stored files, so the first listing still names every
  // temporary file (listed again only when it could not be had).
  std::optional<Leftovers> leftovers = before ? before : ListLeftovers(directory);
  if (leftovers) DeleteTemporaryFiles(directory, leftovers->temporary_files);
}

}  // namespace kesta::file_ops
