#include "common/posix_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

#include "common/posix_calls.h"
#include "common/unique_fd.h"

extern char** environ;

namespace kesta {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kDeviceTimeout[] = "Device timeout";
constexpr char kDeviceFault[] = "Device fault";
constexpr std::string_view kPdfPrefix = "pdf:";

// The longest single wait for a command. Where the kernel gives no process descriptor to
// wait on, the program looks again after kPollStep instead.
constexpr milliseconds kLongestWait{1000};
constexpr milliseconds kPollStep{10};

bool BreakPressed(const PrinterSettings& settings) {
  return settings.break_pressed != nullptr && settings.break_pressed();
}

std::string PrintToFile(const char* path, std::string_view job, const PrinterSettings& settings) {
  // Opened without waiting: a device that does not answer (a FIFO nobody reads) is
  // "Device timeout" at once. The writes then wait for the device as usual.
  UniqueFd fd(::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!fd.valid()) return kDeviceTimeout;
  ::fcntl(fd.get(), F_SETFL, O_APPEND);  // the one flag to keep; O_NONBLOCK goes
  int error_number = 0;
  // The break key, pressed before or during a write that waits (a printer that takes
  // nothing more), ends the writing with ETIMEDOUT; the next prompt then takes the break.
  bool ok = WriteAll(fd.get(), job, &error_number, settings.break_pressed);
  if (!fd.Close() && ok) {
    ok = false;
    error_number = errno;
  }
  return ok ? "" : PrinterWriteErrorText(error_number);
}

// The PDF print filter, kesta-pdf, beside the running program's own executable; "" when
// that cannot be known.
std::string PdfFilter() {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self);
  if (n <= 0 || static_cast<size_t>(n) == sizeof self) return "";
  std::string_view path(self, static_cast<size_t>(n));
  return std::string(path.substr(0, path.rfind('/') + 1)) + "kesta-pdf";
}

// The job in an anonymous file, read from its start: nothing lands on disk, and it works
// in a read-only working directory. The command reads it as its standard input through
// the same open file, so the offset it leaves there shows how much of the job it took.
UniqueFd JobFile(std::string_view job) {
  UniqueFd fd(::memfd_create("kesta-print-job", MFD_CLOEXEC));
  int ignored = 0;
  if (!fd.valid() || !WriteAll(fd.get(), job, &ignored) || ::lseek(fd.get(), 0, SEEK_SET) != 0) {
    return UniqueFd();
  }
  return fd;
}

// Starts program `path` with `args` in the program's own process group, so that the
// break key reaches it and it may ask on the terminal. Its standard input is the job
// file and its standard output /dev/null (a print queue's messages stay off the screen);
// standard error stays the terminal. Close-on-exec descriptors do not reach it. No signal
// is blocked in it, and SIGPIPE and SIGINT are back at their defaults. Returns -1 when
// it cannot be started.
pid_t Start(const std::string& path, std::vector<std::string> args, int job_fd) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, job_fd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  int error = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// A descriptor that becomes readable when child `pid` ends, or -1 where the kernel has
// none. (Called through syscall(): some versions of the C library declare their wrapper
// without C linkage for C++.)
int OpenPidFd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Waits for child `pid` until `deadline`, on `pid_fd` when there is one (else looking
// again every kPollStep). Returns its wait status once it has ended and is reaped, and
// nullopt while it still runs. A signal (the break key) does not end the wait.
std::optional<int> WaitUntil(pid_t pid, int pid_fd, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    pid_t waited = ::waitpid(pid, &status, WNOHANG);
    if (waited == pid) return status;
    // Reaped elsewhere (SIGCHLD ignored): its status is lost, so it did not print.
    if (waited < 0 && errno == ECHILD) return W_EXITCODE(127, 0);
    Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return std::nullopt;
    milliseconds wait =
        std::min(std::chrono::ceil<milliseconds>(left), pid_fd >= 0 ? kLongestWait : kPollStep);
    struct pollfd ended = {pid_fd, POLLIN, 0};  // a negative descriptor: just the wait
    ::poll(&ended, 1, static_cast<int>(wait.count()));
  }
}

// Waits for command `pid` to end, or ends it at `deadline`: SIGTERM, then SIGKILL when
// it is still there after `grace`. Returns its wait status, or nullopt when it was ended.
std::optional<int> WaitOrEnd(pid_t pid, Clock::time_point deadline, milliseconds grace) {
  UniqueFd pid_fd(OpenPidFd(pid));
  if (std::optional<int> status = WaitUntil(pid, pid_fd.get(), deadline)) return status;
  ::kill(pid, SIGTERM);
  if (WaitUntil(pid, pid_fd.get(), Clock::now() + grace)) return std::nullopt;
  ::kill(pid, SIGKILL);
  while (!WaitUntil(pid, pid_fd.get(), Clock::now() + kLongestWait)) {
  }
  return std::nullopt;
}

}  // namespace

std::string PrinterWriteErrorText(int error_number) {
  if (error_number == ENOSPC || error_number == EDQUOT) return "Out of paper";
  if (error_number == ETIMEDOUT) return kDeviceTimeout;
  return "Device I/O error";
}

std::string PrintToProgram(const std::string& path, const std::vector<std::string>& args,
                           std::string_view job, const PrinterSettings& settings) {
  UniqueFd job_fd = JobFile(job);
  if (!job_fd.valid()) return kDeviceTimeout;
  // The break key reaches a running command from the terminal. Pressed before the
  // command is started, it ends the job at once; pressed while the command was being
  // started, it may have missed it, and is passed on.
  if (BreakPressed(settings)) return kDeviceFault;
  Clock::time_point deadline = Clock::now() + settings.command_limit;
  pid_t pid = Start(path, args, job_fd.get());
  if (pid < 0) return kDeviceFault;
  if (BreakPressed(settings)) ::kill(pid, SIGINT);
  std::optional<int> status = WaitOrEnd(pid, deadline, settings.command_grace);
  if (!status) return kDeviceTimeout;
  bool exited_well = WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  bool took_all = ::lseek(job_fd.get(), 0, SEEK_CUR) == static_cast<off_t>(job.size());
  return exited_well && took_all ? "" : kDeviceFault;
}

std::string PrintJob(const char* printer, std::string_view job, const PrinterSettings& settings) {
  if (printer == nullptr || *printer == '\0') return PrintToFile("LPT1.PRN", job, settings);
  if (std::string_view(printer).starts_with(kPdfPrefix)) {
    std::string dir = printer + kPdfPrefix.size();
    return PrintToProgram(PdfFilter(), {"kesta-pdf", dir.empty() ? "." : dir}, job, settings);
  }
  if (printer[0] == '|') return PrintToProgram("/bin/sh", {"sh", "-c", printer + 1}, job, settings);
  return PrintToFile(printer, job, settings);
}

}  // namespace kesta
