#include "pdf/pdf_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "common/unique_fd.h"

namespace kesta::pdf {
namespace {

constexpr std::string_view kPrefix = "KESTA-";
constexpr std::string_view kSuffix = ".pdf";
constexpr size_t kMostDigits = 9;  // every number fits an int, and so does the next one

// Holds back the break key and the signals that end a program while it lives.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal_number);
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// A temporary file in the directory, under a hidden name that no numbered file can
// have. Its name is removed when it goes out of scope (once renamed, there is none).
class TemporaryFile {
 public:
  explicit TemporaryFile(int dir_fd) : dir_fd_(dir_fd) {
    for (int attempt = 0;; ++attempt) {
      name_ = ".KESTA-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
      fd_ =
          UniqueFd(::openat(dir_fd, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (fd_.valid() || errno != EEXIST) break;
    }
    created_ = fd_.valid();
  }
  ~TemporaryFile() {
    if (created_) ::unlinkat(dir_fd_, name_.c_str(), 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return created_; }
  const std::string& name() const { return name_; }

  // Writes `content`, flushes it to disk and closes the file. Returns 0 or the error.
  int Write(std::string_view content) {
    while (!content.empty()) {
      ssize_t n = ::write(fd_.get(), content.data(), content.size());
      if (n < 0 && errno != EINTR) return errno;
      if (n > 0) content.remove_prefix(static_cast<size_t>(n));
    }
    if (::fsync(fd_.get()) != 0) return errno;
    return fd_.Close() ? 0 : errno;
  }

 private:
  int dir_fd_;
  std::string name_;
  UniqueFd fd_;
  bool created_ = false;
};

// The highest file number in the directory: 0 when there is none, -1 with
// *error_number set when it cannot be read.
int HighestNumber(int dir_fd, int* error_number) {
  int fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(fd < 0 ? nullptr : ::fdopendir(fd), ::closedir);
  if (dir == nullptr) {
    *error_number = errno;
    if (fd >= 0) ::close(fd);
    return -1;
  }
  int highest = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) break;
    highest = std::max(highest, FileNumber(entry->d_name));
  }
  if (errno != 0) {
    *error_number = errno;
    return -1;
  }
  return highest;
}

// Gives file `from` of the directory the name `to` when no file has it. Returns 0, or
// the error (EEXIST when the name is taken). Switches *move to a link where the file
// system cannot rename without replacing.
int MoveWithoutReplacing(int dir_fd, const std::string& from, const std::string& to, Move* move) {
  if (*move == Move::kRenameNoReplace) {
    if (::renameat2(dir_fd, from.c_str(), dir_fd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    *move = Move::kLink;
  }
  // The temporary name goes when the temporary file does.
  return ::linkat(dir_fd, from.c_str(), dir_fd, to.c_str(), 0) == 0 ? 0 : errno;
}

}  // namespace

int FileNumber(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.empty() || digits.size() > kMostDigits) return 0;
  int number = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number;
}

std::string FileName(int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return std::string(kPrefix) + digits + std::string(kSuffix);
}

std::string StoreNumbered(int dir_fd, std::string_view content, int* error_number, Move move) {
  SignalsHeld held;
  int highest = HighestNumber(dir_fd, error_number);
  if (highest < 0) return "";
  TemporaryFile temporary(dir_fd);
  if (!temporary.created()) {
    *error_number = errno;
    return "";
  }
  int error = temporary.Write(content);
  for (int number = highest + 1; error == 0; ++number) {
    std::string name = FileName(number);
    error = MoveWithoutReplacing(dir_fd, temporary.name(), name, &move);
    if (error == 0) {
      ::fsync(dir_fd);  // the file is in place already: at worst the name is not yet on disk
      return name;
    }
    if (error == EEXIST) error = 0;
  }
  *error_number = error;
  return "";
}

}  // namespace kesta::pdf
