#include "common/file_ops.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/program_end.h"

namespace kesta::file_ops {

void Fail(int error_number) { throw FatalError(DiskErrorText(error_number)); }

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

bool Fd::Close() {
  int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

Bytes ReadAll(int fd) {
  Bytes data;
  uint8_t buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (n == 0) return data;
    data.insert(data.end(), buf, buf + n);
  }
}

Bytes ReadUpTo(int fd, size_t limit) {
  Bytes data(limit);
  size_t done = 0;
  while (done < limit) {
    ssize_t n = ::read(fd, data.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  data.resize(done);
  return data;
}

SignalsHeld::SignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal_number);
  sigprocmask(SIG_BLOCK, &ending, &before_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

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

void Directory::WriteFile(int fd, const Bytes& data, bool sync) const {
  Announce("write");
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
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
  Fd dir(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) Fail(errno);
  Announce("fsync");
  // A file system that cannot sync a directory (EINVAL) keeps its names some other way.
  if (::fsync(dir.get()) != 0 && errno != EINVAL) Fail(errno);
}

}  // namespace kesta::file_ops
