#include "common/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

namespace kesta {
namespace {

// The descriptor number named by the environment, or -1. The variable is removed at once,
// so nothing this program starts sees it.
int NamedDescriptor() {
  const char* value = std::getenv(kInheritedLockVariable);
  if (value == nullptr) return -1;
  const std::string text = value;
  ::unsetenv(kInheritedLockVariable);
  int fd = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return fd;
}

// The descriptor passed on by the program that started this one: taken only when it is
// an open descriptor of the working directory (never standard input, output or error),
// and made close-on-exec again at once. -1 when there is none.
int InheritedDescriptor() {
  int fd = NamedDescriptor();
  if (fd <= STDERR_FILENO) return -1;
  struct stat held;
  struct stat here;
  if (::fstat(fd, &held) != 0 || ::stat(".", &here) != 0) return -1;
  if (!S_ISDIR(held.st_mode) || held.st_dev != here.st_dev || held.st_ino != here.st_ino) {
    return -1;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

// flock on `fd` without waiting; 0 or the error number.
int LockWithoutWaiting(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

DirectoryLock DirectoryLock::Take() {
  int fd = InheritedDescriptor();
  if (fd < 0) fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DirectoryLock();
  // The inherited descriptor holds the lock already and keeps it; any other descriptor
  // of the directory takes it here or finds it held.
  const int error = LockWithoutWaiting(fd);
  if (error == 0) return DirectoryLock(fd, State::kHeld);
  ::close(fd);
  return DirectoryLock(-1, error == EWOULDBLOCK ? State::kHeldByOther : State::kUnlocked);
}

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) ::close(fd_);
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
  }
  return *this;
}

void DirectoryLock::PassOnAtExec() {
  if (state_ != State::kHeld) return;
  // Unnamed, the descriptor would hold the lock against the very program it passed to.
  if (::setenv(kInheritedLockVariable, std::to_string(fd_).c_str(), 1) != 0) return;
  ::fcntl(fd_, F_SETFD, 0);
}

void DirectoryLock::KeepAfterFailedExec() {
  if (state_ != State::kHeld) return;
  ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
  ::unsetenv(kInheritedLockVariable);
}

}  // namespace kesta
