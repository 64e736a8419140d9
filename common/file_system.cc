#include "common/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/program_end.h"

namespace kesta {
namespace {

[[noreturn]] void Fail(int error_number) { throw FatalError(DiskErrorText(error_number)); }

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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

void WriteAll(int fd, const Bytes& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<size_t>(n);
  }
}

// Removes the temporary files of a failed save.
class TemporaryFiles {
 public:
  ~TemporaryFiles() {
    for (const std::string& path : paths_) ::unlink(path.c_str());
  }
  void Add(std::string path) { paths_.push_back(std::move(path)); }
  const std::vector<std::string>& paths() const { return paths_; }
  void Release() { paths_.clear(); }

 private:
  std::vector<std::string> paths_;
};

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

std::string PosixFileSystem::PathOf(const std::string& name) const {
  return directory_ + "/" + name;
}

Bytes PosixFileSystem::ReadRecord(const std::string& name, size_t size) {
  Fd fd(::open(PathOf(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (fd.get() < 0) Fail(errno);
  Bytes data = ReadAll(fd.get());
  data.resize(size, 0);
  return data;
}

// What a file will hold after a save: its record, then the old file's bytes beyond it.
struct PosixFileSystem::Prepared {
  std::string path;
  Bytes content;
  mode_t mode;
};

// Checks that `write`'s file opens for writing (opened and closed unchanged, so that a
// write-protected file stays protected) and works out its new content. A file that does
// not exist yet is not created here: a save that fails must not leave it behind.
PosixFileSystem::Prepared PosixFileSystem::Prepare(const FileRecord& write) const {
  Prepared prepared{PathOf(write.name), {}, 0};
  Fd old(::open(prepared.path.c_str(), O_RDWR | O_CLOEXEC));
  if (old.get() >= 0) {
    prepared.content = ReadAll(old.get());
    struct stat info;
    if (::fstat(old.get(), &info) != 0) Fail(errno);
    prepared.mode = info.st_mode & 07777;
  } else if (errno == ENOENT) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    prepared.mode = 0666 & ~mask;
  } else {
    Fail(errno);
  }
  if (prepared.content.size() < write.record.size()) prepared.content.resize(write.record.size());
  std::copy(write.record.begin(), write.record.end(), prepared.content.begin());
  return prepared;
}

// Writes `prepared` to a temporary file beside its file and syncs it. Returns the
// temporary file's path; on failure the temporary file is gone.
std::string PosixFileSystem::WriteTemporary(const Prepared& prepared) const {
  size_t slash = prepared.path.rfind('/');
  std::string temporary =
      prepared.path.substr(0, slash + 1) + "." + prepared.path.substr(slash + 1) + ".XXXXXX";
  Fd out(::mkstemp(temporary.data()));
  if (out.get() < 0) Fail(errno);
  try {
    if (::fchmod(out.get(), prepared.mode) != 0) Fail(errno);
    WriteAll(out.get(), prepared.content);
    if (::fsync(out.get()) != 0) Fail(errno);
    if (!out.Close()) Fail(errno);
  } catch (const FatalError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

// Every target is checked before anything is written, every temporary file is written
// and synced before anything is renamed: a failure up to the renames changes no file.
void PosixFileSystem::WriteRecords(std::span<const FileRecord> writes) {
  std::vector<Prepared> prepared;
  for (const FileRecord& write : writes) prepared.push_back(Prepare(write));
  TemporaryFiles temporaries;
  auto stop_here = [&] {
    if (static_cast<int>(temporaries.paths().size()) == fail_after_temporary_files) {
      throw FatalError("Path/File access error");
    }
  };
  for (const Prepared& file : prepared) {
    stop_here();
    temporaries.Add(WriteTemporary(file));
  }
  stop_here();
  for (size_t i = 0; i < prepared.size(); ++i) {
    if (::rename(temporaries.paths()[i].c_str(), prepared[i].path.c_str()) != 0) Fail(errno);
  }
  temporaries.Release();
  Fd dir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

void PosixFileSystem::Remove(const std::string& name) {
  if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail(errno);
}

}  // namespace kesta
