#ifndef KESTA_COMMON_DIRECTORY_LOCK_H_
#define KESTA_COMMON_DIRECTORY_LOCK_H_

namespace kesta {

// The lock that lets only one copy of KESTA run in a working directory: an exclusive
// flock on the working directory itself, opened read-only, so it needs no lock file (a
// read-only directory works too) and dies with the process that holds it.
//
// The lock crosses the hand-over by descriptor: just before execv the descriptor is let
// through the exec and its number named in the environment (kInheritedLockVariable); the
// program started takes it over, so the lock is never released in between. At every other
// moment the descriptor is close-on-exec, so no print command ever inherits it.
class DirectoryLock {
 public:
  enum class State {
    kHeld,         // this process holds the lock
    kUnlocked,     // the file system cannot lock: the program runs without the lock
    kHeldByOther,  // another copy runs in this directory
  };

  // Takes over the lock passed on by the program that started this one, when the
  // environment names a descriptor of the working directory; else takes the lock on a
  // fresh descriptor. Only "would block" counts as another copy; any other failure
  // leaves the program unlocked.
  static DirectoryLock Take();

  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(DirectoryLock&& other) noexcept;
  DirectoryLock& operator=(DirectoryLock&& other) noexcept;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  State state() const { return state_; }
  // The descriptor of the working directory that holds the lock; -1 when not held.
  int descriptor() const { return fd_; }

  // Called just before our own execv: lets the descriptor through the exec and names it
  // in the environment. Nothing to do when the lock is not held.
  void PassOnAtExec();
  // Called when the execv has failed: the descriptor is close-on-exec again and the
  // environment no longer names it.
  void KeepAfterFailedExec();

 private:
  DirectoryLock(int fd, State state) : fd_(fd), state_(state) {}

  int fd_ = -1;
  State state_ = State::kUnlocked;
};

// The environment variable that names the inherited lock descriptor.
inline constexpr char kInheritedLockVariable[] = "KESTA_LOCK_FD";

}  // namespace kesta

#endif  // KESTA_COMMON_DIRECTORY_LOCK_H_
