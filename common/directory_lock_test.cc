#include "common/directory_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"
#include "tests/fault_support.h"

namespace kesta {
namespace {

using State = DirectoryLock::State;

// Runs the test body in `dir` and goes back afterwards.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir) {
    EXPECT_NE(::getcwd(old_, sizeof old_), nullptr);
    EXPECT_EQ(::chdir(dir.c_str()), 0) << dir;
  }
  ~InDirectory() { EXPECT_EQ(::chdir(old_), 0); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  char old_[PATH_MAX] = {};
};

// The descriptors of this process open on `dir`.
std::vector<int> DescriptorsOn(const std::string& dir) {
  std::vector<int> found;
  DIR* fds = ::opendir("/proc/self/fd");
  if (fds == nullptr) return found;
  while (const dirent* entry = ::readdir(fds)) {
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    char target[PATH_MAX];
    ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    if (length > 0 && std::string(target, static_cast<size_t>(length)) == dir) {
      found.push_back(std::atoi(entry->d_name));
    }
  }
  ::closedir(fds);
  return found;
}

bool CloseOnExec(int fd) { return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

// Runs `step` in a child process in `dir`, as `uid` when >= 0, and returns its exit status.
// The child shares this process's open descriptors the way a program started by execv
// inherits those that are not close-on-exec.
int InChild(const std::string& dir, int uid, const std::function<int()>& step) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(100);
    if (uid >= 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(101);
    ::_exit(step());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

int Code(State state) { return static_cast<int>(state); }

TEST(DirectoryLockTest, OneHolderPerDirectoryUntilItsDescriptorCloses) {
  e2e::WorkDir dir;
  e2e::WorkDir elsewhere;
  InDirectory in(dir.path());
  {
    DirectoryLock first = DirectoryLock::Take();
    EXPECT_EQ(first.state(), State::kHeld);
    const std::vector<int> fds = DescriptorsOn(dir.path());
    ASSERT_EQ(fds.size(), 1u);
    EXPECT_TRUE(CloseOnExec(fds[0])) << "a print command would inherit the lock";
    EXPECT_EQ(DirectoryLock::Take().state(), State::kHeldByOther);
    EXPECT_EQ(InChild(elsewhere.path(), -1, [] { return Code(DirectoryLock::Take().state()); }),
              Code(State::kHeld))
        << "another directory has a lock of its own";
    DirectoryLock moved = std::move(first);
    EXPECT_EQ(DirectoryLock::Take().state(), State::kHeldByOther);
  }
  EXPECT_TRUE(DescriptorsOn(dir.path()).empty());
  EXPECT_EQ(DirectoryLock::Take().state(), State::kHeld);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{}) << "no lock file";
}

// The lock crosses execv only as the descriptor named in the environment, and only a
// descriptor of the working directory that holds the lock lets the new program run.
TEST(DirectoryLockTest, InheritedDescriptorIsTakenOverOnlyWhenItHoldsTheLockHere) {
  e2e::WorkDir dir;
  e2e::WorkDir other_dir;
  InDirectory in(dir.path());
  DirectoryLock lock = DirectoryLock::Take();
  ASSERT_EQ(lock.state(), State::kHeld);
  const int other_directory = ::open(other_dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  const int same_directory = ::open(".", O_RDONLY | O_DIRECTORY);
  struct InheritCase {
    const char* name;
    bool passed_on;     // PassOnAtExec names the lock's descriptor
    std::string named;  // else this value, when not empty
    State expected;
  };
  const InheritCase kTestCases[] = {
      {"passed on at exec", true, "", State::kHeld},
      {"nothing named", false, "", State::kHeldByOther},
      {"a descriptor of another directory", false, std::to_string(other_directory),
       State::kHeldByOther},
      {"another descriptor of this directory", false, std::to_string(same_directory),
       State::kHeldByOther},
      {"standard input", false, "0", State::kHeldByOther},
      {"a closed descriptor", false, "999", State::kHeldByOther},
      {"not a number", false, "3x", State::kHeldByOther},
  };
  for (const InheritCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    if (c.passed_on) {
      lock.PassOnAtExec();
    } else if (!c.named.empty()) {
      ::setenv(kInheritedLockVariable, c.named.c_str(), 1);
    }
    // The new program: the state it finds, then whether it keeps the descriptor
    // close-on-exec and the variable out of sight of what it starts.
    int status = InChild(dir.path(), -1, [&] {
      DirectoryLock taken = DirectoryLock::Take();
      if (std::getenv(kInheritedLockVariable) != nullptr) return 10;
      for (int fd : DescriptorsOn(dir.path())) {
        if (fd != same_directory && !CloseOnExec(fd)) return 11;
      }
      return Code(taken.state());
    });
    EXPECT_EQ(status, Code(c.expected));
    lock.KeepAfterFailedExec();
    ::unsetenv(kInheritedLockVariable);
    for (int fd : DescriptorsOn(dir.path())) {
      if (fd != same_directory) {
        EXPECT_TRUE(CloseOnExec(fd)) << "after the failed exec";
      }
    }
  }
  ::close(other_directory);
  ::close(same_directory);
}

// No lock file is ever needed: a read-only directory locks like any other. A directory that
// cannot be opened (search permission only) cannot be locked, and the program runs
// unlocked rather than refusing.
TEST(DirectoryLockTest, ReadOnlyDirectoryLocksAndUnreadableOneRunsUnlocked) {
  KESTA_NEEDS_ROOT();
  struct PermissionCase {
    const char* name;
    mode_t mode;
    int first;
    int second;
  };
  const PermissionCase kTestCases[] = {
      {"read-only", 0555, Code(State::kHeld), Code(State::kHeldByOther)},
      {"search only", 0111, Code(State::kUnlocked), Code(State::kUnlocked)},
  };
  for (const PermissionCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    e2e::WorkDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), c.mode), 0);
    int status = InChild(dir.path(), faults::kNobody, [] {
      DirectoryLock first = DirectoryLock::Take();
      DirectoryLock second = DirectoryLock::Take();
      return Code(first.state()) * 10 + Code(second.state());
    });
    EXPECT_EQ(status, c.first * 10 + c.second);
    ::chmod(dir.path().c_str(), 0777);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kesta
