/*
 * Starts each program under test in a child process, in a temporary working directory, and gives
 * it its answers on standard input. Run builds the input, forks, and StartChild redirects the
 * child's streams and sets its environment before exec. The parent then uses Collect to read
 * standard output and standard error until both close or the time limit passes. After that it
 * reaps the child and splits the output into screens. It also reads the printer file that
 * KESTA_PRINTER points the child at. WorkDir owns the directory that the tests prepare with
 * StoreRecord or Write and then inspect afterwards.
 */
#include "tests/e2e_harness.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/fake_io.h"

namespace kesta::e2e {

namespace fs = std::filesystem;

// The KESTA_* macros are compile definitions that hold the built programs' paths.
std::string MainProgram() { return KESTA_MAIN_PROGRAM; }
std::string ModuleProgram() { return KESTA_MODULE_PROGRAM; }
std::string FileDriver() { return KESTA_FILE_DRIVER; }
std::string ConsoleProbe() { return KESTA_CONSOLE_PROBE; }

WorkDir::WorkDir() {
  std::string pattern = (fs::temp_directory_path() / "kesta-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so `pattern` holds the created path only after the call
  // succeeds.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  ::chmod(path_.c_str(), 0777);
}

WorkDir::~WorkDir() {
  std::error_code error;
  // Full permissions are restored first so remove_all can descend into anything a permission test
  // locked. The error_code overloads keep the destructor from throwing.
  fs::permissions(path_, fs::perms::all, error);
  fs::remove_all(path_, error);
}

void WorkDir::Write(const std::string& name, const Bytes& content) const {
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(content.data()),
            static_cast<std::streamsize>(content.size()));
}

Bytes WorkDir::Read(const std::string& name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  // A file that cannot be opened yields an empty stream, so the result is no bytes rather than an
  // exception.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WorkDir::Exists(const std::string& name) const { return fs::exists(PathOf(name)); }

std::vector<std::string> WorkDir::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, Bytes> WorkDir::Snapshot() const {
  std::map<std::string, Bytes> snapshot;
  for (const std::string& name : Files()) snapshot[name] = Read(name);
  return snapshot;
}

std::vector<std::string> PrinterLines(const Bytes& content) {
  return SplitAt(std::string(content.begin(), content.end()), "\r\n");
}

namespace {

constexpr char kPrinterFile[] = "PRINTER.TXT";

// This runs only in the forked child and never returns. Exit code 126 means chdir failed, 125
// means dropping privileges failed, and 127 means execv failed.
[[noreturn]] void StartChild(const std::string& program, const WorkDir& dir,
                             const RunOptions& options, int input_fd, int out_fd, int err_fd) {
  ::dup2(input_fd, STDIN_FILENO);
  ::dup2(out_fd, STDOUT_FILENO);
  ::dup2(err_fd, STDERR_FILENO);
  // Nothing else of the test process goes along: a printer command the program starts
  // must not hold the output pipes open after the program has ended.
  ::close_range(STDERR_FILENO + 1, ~0U, 0);
  sigset_t none;
  // The signal mask survives execv, so it is emptied to keep signals blocked in the test process
  // from staying blocked in the program.
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
  ::unsetenv("TERM");
  ::setenv("KESTA_PRINTER", dir.PathOf(kPrinterFile).c_str(), 1);
  // The entries in options.env are applied after KESTA_PRINTER is set, which is how a test
  // overrides the printer path.
  for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
  if (options.uid >= 0) {
    // The supplementary groups and the group id are changed first because, once setuid drops root,
    // neither can be changed any more.
    if (::setgroups(0, nullptr) != 0 || ::setgid(options.uid) != 0 || ::setuid(options.uid) != 0) {
      ::_exit(125);
    }
  }
  std::vector<char*> args = {const_cast<char*>(program.c_str())};
  for (const std::string& arg : options.args) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execv(program.c_str(), args.data());
  ::_exit(127);
}

// Reads both pipes until they close or the deadline passes.
bool Collect(int out_fd, int err_fd, int seconds, std::string* out, std::string* err) {
  // One deadline covers the whole run rather than each poll, so a program that trickles output
  // still ends at `seconds`.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  struct pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  int open_count = 2;
  while (open_count > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // A failed poll, such as one interrupted by a signal, is simply retried; the deadline check
    // above still bounds the loop.
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[65536];
      ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      // End of file (0) or a read error closes that stream; its fd is set to -1, which poll
      // ignores, so it is not read again.
      if (n <= 0) {
        fds[i].fd = -1;
        --open_count;
      } else {
        (i == 0 ? out : err)->append(buf, static_cast<size_t>(n));
      }
    }
  }
  return true;
}

// The answers wait in an unlinked temporary file, so the program can read them at its own
// pace and hand its standard input to the other program; or, when asked, in a pipe that
// holds them all and is closed for writing.
int AnswersInput(const std::string& input, bool through_pipe) {
  if (through_pipe) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    // No reader exists yet, so a write larger than the pipe's capacity would block forever; such
    // input is rejected instead.
    if (static_cast<int>(input.size()) > ::fcntl(fds[1], F_GETPIPE_SZ) ||
        ::write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
      throw std::runtime_error("the answers do not fit in a pipe");
    }
    ::close(fds[1]);
    return fds[0];
  }
  char input_path[] = "/tmp/kesta-input-XXXXXX";
  int input_fd = ::mkstemp(input_path);
  if (input_fd < 0) throw std::runtime_error("cannot create the answers file");
  ::unlink(input_path);
  if (::write(input_fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("cannot write the answers");
  }
  ::lseek(input_fd, 0, SEEK_SET);
  return input_fd;
}

}  // namespace

RunResult Run(const std::string& program, const WorkDir& dir,
              const std::vector<std::string>& answers, const RunOptions& options) {
  std::string input;
  // Each answer becomes one line, for example {"1", ""} gives "1\n\n", so an empty answer is just
  // Return.
  for (const std::string& answer : answers) input += answer + "\n";
  int input_fd = AnswersInput(input, options.input_through_pipe);
  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = ::fork();
  if (pid == 0) StartChild(program, dir, options, input_fd, out_pipe[1], err_pipe[1]);
  ::close(input_fd);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  RunResult result;
  result.timed_out =
      !Collect(out_pipe[0], err_pipe[0], options.seconds, &result.output, &result.errors);
  if (result.timed_out) ::kill(pid, SIGKILL);
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A killed child reports 128 plus the signal, for example 137 after the SIGKILL of a timeout.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.screens = SplitScreens(result.output);
  // If the program printed nothing, the printer file does not exist, so it reads as no bytes and
  // gives no lines.
  result.printed = PrinterLines(dir.Read(kPrinterFile));
  return result;
}

void StoreRecord(const WorkDir& dir, const ControlRecord& record) {
  auto bytes = EncodeControlRecord(record);
  dir.Write(kControlRecordFile, Bytes(bytes.begin(), bytes.end()));
}

ControlRecord StoredRecord(const WorkDir& dir) {
  return DecodeControlRecord(dir.Read(kControlRecordFile));
}

ControlRecord SessionRecord(int run_mode, int module_mode, int resume_code) {
  ControlRecord record;
  record.request_code = kRequestFromMainProgram;
  record.run_mode = run_mode;
  record.module_mode = module_mode;
  record.resume_code = resume_code;
  return record;
}

}  // namespace kesta::e2e
