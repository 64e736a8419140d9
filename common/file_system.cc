#include "common/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "common/commit_record.h"
#include "common/file_ops.h"

namespace kesta {
namespace {

using file_ops::Change;
using file_ops::Directory;
using file_ops::Fail;
using file_ops::Fd;

void CheckStored(const std::string& name) {
  if (!IsStoredFile(name)) throw std::invalid_argument("not a stored file: " + name);
}

// Checks that `write`'s file opens for writing (opened and closed unchanged, so that a
// write-protected file stays protected) and works out its new content: its record, then
// the old file's bytes beyond it. Nothing when the file already holds exactly that. A
// file that does not exist yet is not created here: a save that fails must not leave it
// behind.
std::optional<Change> Prepare(const Directory& directory, const FileRecord& write) {
  CheckStored(write.name);
  Change change{write.name, Bytes{}, 0};
  Bytes old_content;
  Fd old(::open(directory.PathOf(write.name).c_str(), O_RDWR | O_CLOEXEC));
  if (old.get() >= 0) {
    old_content = file_ops::ReadAll(old.get());
    struct stat info;
    if (::fstat(old.get(), &info) != 0) Fail(errno);
    change.mode = info.st_mode & 07777;
  } else if (errno == ENOENT) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    change.mode = 0666 & ~mask;
  } else {
    Fail(errno);
  }
  Bytes content = old_content;
  if (content.size() < write.record.size()) content.resize(write.record.size());
  std::copy(write.record.begin(), write.record.end(), content.begin());
  if (old.get() >= 0 && content == old_content) return std::nullopt;
  change.content = std::move(content);
  return change;
}

}  // namespace

std::string DiskErrorText(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case EROFS:
    case EACCES:
    case EPERM:
      return "Permission denied";
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return "Disk not ready";
    default:
      return "Path/File access error";
  }
}

Bytes PosixFileSystem::ReadRecord(const std::string& name, size_t size) {
  Directory directory(directory_, before_disk_call);
  Fd fd(::open(directory.PathOf(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (fd.get() < 0) Fail(errno);
  Bytes data = file_ops::ReadAll(fd.get());
  data.resize(size, 0);
  return data;
}

// Every target is checked before anything is written: a failure there changes no file.
// A save that changes nothing fails where one that changes something would (a
// write-protected file or directory), so that the user learns it before typing more.
void PosixFileSystem::WriteRecords(std::span<const FileRecord> writes, Durability durability) {
  Directory directory(directory_, before_disk_call);
  directory.CheckWritable();
  std::vector<Change> changes;
  for (const FileRecord& write : writes) {
    if (std::optional<Change> change = Prepare(directory, write)) changes.push_back(*change);
  }
  file_ops::CommitChanges(directory, changes, durability, fail_after_temporary_files);
}

void PosixFileSystem::RemoveFiles(std::span<const std::string> names) {
  Directory directory(directory_, before_disk_call);
  std::vector<Change> changes;
  for (const std::string& name : names) {
    CheckStored(name);
    struct stat info;
    if (::lstat(directory.PathOf(name).c_str(), &info) == 0) {
      changes.push_back({name, std::nullopt, 0});
    } else if (errno != ENOENT) {
      Fail(errno);
    }
  }
  file_ops::CommitChanges(directory, changes, Durability::kSynced, fail_after_temporary_files);
}

void PosixFileSystem::RecoverInterruptedCommit() {
  file_ops::RecoverCommit(Directory(directory_, before_disk_call));
}

}  // namespace kesta
