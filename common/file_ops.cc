#include "common/file_ops.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/program_end.h"

namespace kesta::file_ops {

void Fail(int error_number) { throw FatalError(DiskErrorText(error_number)); }

Bytes ReadUpTo(int fd, size_t limit, size_t expected) {
  // Sized for what the file holds, and grown only if it has grown since: a buffer of the
  // limit would cost a page fault for every 4 KiB of it, for a record of 27 bytes.
  Bytes data(expected < limit ? expected + 1 : limit);
  size_t done = 0;
  while (done < limit) {
    if (done == data.size()) data.resize(std::min(limit, 2 * data.size()));
    ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (n == 0) break;
    size_t asked = data.size() - done;
    done += static_cast<size_t>(n);
    // A read that stops short just at the size fstat gave has met the end of the file: no
    // further read needs to say so.
    if (done == expected && static_cast<size_t>(n) < asked) break;
  }
  data.resize(done);
  return data;
}

int OpenStored(const std::string& path, int flags, struct stat* info) {
  int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ENOENT && (flags & O_CREAT) == 0) return -1;
    // ELOOP: a symbolic link; ENXIO: a socket, or a device with nothing behind it.
    if (errno == ELOOP || errno == ENXIO) throw FatalError("Path/File access error");
    Fail(errno);
  }
  UniqueFd opened(fd);
  if (::fstat(fd, info) != 0) Fail(errno);
  if (!S_ISREG(info->st_mode)) throw FatalError("Path/File access error");
  opened.Release();
  return fd;
}

void CheckStoredSize(off_t size) {
  if (size > static_cast<off_t>(kMaxStoredFileSize)) throw FatalError("Path/File access error");
}

void Directory::Announce(std::string_view call) const {
  if (seam_) seam_(call);
}

void Directory::CheckWritable() const {
  if (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);
}

int Directory::CreateTemporary(std::string* name) const {
  std::string path = PathOf(*name);
  Announce("create");
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) Fail(errno);
  *name = path.substr(path_.size() + 1);
  return fd;
}

int Directory::CreateStored(std::string_view name) const {
  Announce("create");
  struct stat info;
  int fd = OpenStored(PathOf(name), O_RDWR | O_CREAT, &info);
  UniqueFd opened(fd);
  CheckStoredSize(info.st_size);
  return opened.Release();
}

void Directory::WriteFile(int fd, std::span<const uint8_t> data, bool sync) const {
  Announce("write");
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<size_t>(n);
  }
  if (!sync) return;
  Announce("fsync");
  if (::fsync(fd) != 0) Fail(errno);
}

void Directory::Rename(std::string_view from, std::string_view to) const {
  Announce("rename");
  if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) Fail(errno);
}

void Directory::Delete(std::string_view name) const {
  Announce("unlink");
  if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail(errno);
}

void Directory::Sync() const {
  int fd = Descriptor();
  if (fd < 0) Fail(errno);
  Announce("fsync");
  // A file system that cannot sync a directory (EINVAL) keeps its names some other way.
  if (::fsync(fd) != 0 && errno != EINVAL) Fail(errno);
}

}  // namespace kesta::file_ops
