// The handlers InstallSignalHandlers sets, seen from outside: how the program ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/posix_io.h"

namespace kesta {
namespace {

// Runs `body` in a child process with the program's signal handlers and returns its
// wait status. With `ignored_at_start`, the child starts with the signal ignored.
int StatusOfChild(void (*body)(int), int signal_number, bool ignored_at_start = false) {
  pid_t pid = ::fork();
  if (pid == 0) {
    struct rlimit no_core = {0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    if (ignored_at_start) ::signal(signal_number, SIG_IGN);
    InstallSignalHandlers();
    body(signal_number);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {  // reported as it is, the child not left behind
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return status;
}

// The signal arrives while it is held back by the signal mask (as around the commit of
// a save), and takes effect when it is let through.
void HeldBackThenLetThrough(int signal_number) {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, signal_number);
  sigprocmask(SIG_BLOCK, &held, nullptr);
  ::raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &held, nullptr);
  ::_exit(0);  // the signal must not let the program go on
}

TEST(SignalHandlersTest, HeldBackSignalEndsTheProgramByItsDefaultActionWhenLetThrough) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    int status = StatusOfChild(HeldBackThenLetThrough, signal_number);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal_number);
  }
}

void Raise(int signal_number) { ::raise(signal_number); }

// Whoever starts the program with the quit or stop signal ignored keeps it ignored (a
// shell without job control starts background commands with SIGQUIT ignored).
TEST(SignalHandlersTest, SignalsIgnoredAtStartStayIgnored) {
  for (int signal_number : {SIGQUIT, SIGTSTP}) {
    SCOPED_TRACE(signal_number);
    int status = StatusOfChild(Raise, signal_number, /*ignored_at_start=*/true);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
}  // namespace kesta
