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

void CheckStored(const std::string& name) {
  if (!IsStoredFile(name)) throw std::invalid_argument("not a stored file: " + name);
}

// The old content of `change`'s file, with its status in *info: from the program's memory
// when the file is known whole and unchanged (it opened for writing when the program last
// read or wrote it), else opened for writing, which a write-protected file refuses, and
// read; the file then stays open for the save. Sets change->existed.
Bytes ReadOldFile(const Directory& directory, KnownFiles* known, Change* change,
                  struct stat* info) {
  std::string path = directory.PathOf(change->name);
  if (const KnownFile* file = known->Find(change->name, path); file && file->Whole()) {
    change->existed = true;
    *info = file->status;
    return file->head;
  }
  change->old = UniqueFd(file_ops::OpenStored(path, O_RDWR, info));
  change->existed = change->old.valid();
  if (!change->existed) return {};
  file_ops::CheckStoredSize(info->st_size);
  Bytes content = file_ops::ReadUpTo(change->old.get(), kMaxStoredFileSize + 1,
                                     static_cast<size_t>(info->st_size));
  file_ops::CheckStoredSize(static_cast<off_t>(content.size()));  // grown meanwhile
  return content;
}

// The permission bits a new file gets, asked for once a save (*asked).
mode_t NewFileMode(std::optional<mode_t>* asked) {
  if (!*asked) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    *asked = 0666 & ~mask;
  }
  return **asked;
}

// Checks `write`'s file and works out its change: its record, then the old file's bytes
// beyond it, with the old file's permission bits, owner and group. Nothing when the file
// already holds exactly that. A file that does not exist yet is not created here: a save
// that fails must not leave it behind; it gets the bits a new file gets.
std::optional<Change> Prepare(const Directory& directory, KnownFiles* known,
                              const FileRecord& write, std::optional<mode_t>* new_file_mode) {
  CheckStored(write.name);
  if (write.record.size() > kMaxCommittedRecordSize) {
    throw std::invalid_argument("record too long for " + write.name);
  }
  Change change;
  change.name = write.name;
  change.record_size = write.record.size();
  struct stat info;
  Bytes old_content = ReadOldFile(directory, known, &change, &info);
  if (change.existed) {
    change.old_size = old_content.size();
    change.old_record.assign(old_content.begin(),
                             old_content.begin() + static_cast<ptrdiff_t>(std::min(
                                                       old_content.size(), write.record.size())));
    change.mode = info.st_mode & 07777;
    change.owner = info.st_uid;
    change.group = info.st_gid;
  } else {
    change.mode = NewFileMode(new_file_mode);
  }
  Bytes content = old_content;
  if (content.size() < write.record.size()) content.resize(write.record.size());
  std::copy(write.record.begin(), write.record.end(), content.begin());
  if (change.existed && content == old_content) return std::nullopt;
  change.content = std::move(content);
  return change;
}

// The first `size` bytes of `head`; past its end, zeros.
Bytes Padded(const Bytes& head, size_t size) {
  Bytes data(head.begin(), head.begin() + static_cast<ptrdiff_t>(std::min(size, head.size())));
  data.resize(size, 0);
  return data;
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

int DirectoryDescriptor::Get(const std::string& path) {
  if (lent_ >= 0) return lent_;
  if (!owned_.valid()) owned_ = UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return owned_.get();
}

// Only the record is read, however long the file; a file read or written before and
// unchanged since is not read again.
Bytes PosixFileSystem::ReadRecord(const std::string& name, size_t size) {
  Directory directory(directory_, before_disk_call, &directory_descriptor_);
  std::string path = directory.PathOf(name);
  if (const KnownFile* file = known_.Find(name, path); file && file->Covers(size)) {
    return Padded(file->head, size);
  }
  struct stat info;
  UniqueFd fd(file_ops::OpenStored(path, O_RDWR | O_CREAT, &info));
  file_ops::CheckStoredSize(info.st_size);
  Bytes data = file_ops::ReadUpTo(fd.get(), size, static_cast<size_t>(info.st_size));
  known_.Remember(name, data, info);
  return Padded(data, size);
}

// Every target is checked before anything is written: a failure there changes no file.
// A save that changes nothing fails where one that changes something would (a
// write-protected file or directory), so that the user learns it before typing more.
void PosixFileSystem::WriteRecords(std::span<const FileRecord> writes, Durability durability) {
  Directory directory(directory_, before_disk_call, &directory_descriptor_);
  directory.CheckWritable();
  std::vector<Change> changes;
  std::optional<mode_t> new_file_mode;
  for (const FileRecord& write : writes) {
    if (std::optional<Change> change = Prepare(directory, &known_, write, &new_file_mode)) {
      changes.push_back(std::move(*change));
    }
  }
  for (const Change& change : changes) known_.Forget(change.name);
  file_ops::CommitChanges(directory, changes, durability, fail_before_commit);
  for (Change& change : changes) {
    if (change.written) known_.Remember(change.name, std::move(*change.content), *change.written);
  }
}

void PosixFileSystem::RemoveFiles(std::span<const std::string> names) {
  Directory directory(directory_, before_disk_call, &directory_descriptor_);
  std::vector<Change> changes;
  for (const std::string& name : names) {
    CheckStored(name);
    known_.Forget(name);
    struct stat info;
    if (::lstat(directory.PathOf(name).c_str(), &info) == 0) {
      Change removal;
      removal.name = name;
      changes.push_back(std::move(removal));
    } else if (errno != ENOENT) {
      Fail(errno);
    }
  }
  file_ops::CommitChanges(directory, changes, Durability::kSynced, fail_before_commit);
}

void PosixFileSystem::RecoverInterruptedCommit() {
  file_ops::RecoverCommit(Directory(directory_, before_disk_call, &directory_descriptor_));
}

}  // namespace kesta
