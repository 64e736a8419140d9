#include "common/program_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/command_line.h"
#include "common/directory_lock.h"
#include "common/posix_io.h"
#include "common/program_end.h"

namespace kesta {
namespace {

constexpr char kHitAnyKey[] = "Hit any key to return to system";

// Shows `text` alone on a new line, then waits for a key.
void ShowStopMessage(Console& console, const std::string& text) {
  if (!console.AtLineStart()) console.Line();
  console.Line(text);
  console.Text(kHitAnyKey);
  console.io().WaitForKey();
  console.Line();
}

// The path of the running executable; `argv0` when the system cannot tell.
std::string SelfPath(const char* argv0) {
  char path[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return argv0;
  return std::string(path, static_cast<size_t>(length));
}

bool IsRegularFile(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Starts the other program in place of this one, passing the directory lock on to it.
// Returns only on failure, with the lock kept.
void StartOther(PosixIo& io, const ProgramInfo& info, const char* argv0, DirectoryLock& lock) {
  std::string path = FindProgram(info.other_program, SelfPath(argv0));
  if (path.empty()) throw FatalError("File not found");
  io.Flush();
  char* args[] = {const_cast<char*>(info.other_program), nullptr};
  lock.PassOnAtExec();
  ::execv(path.c_str(), args);
  const int error = errno;
  lock.KeepAfterFailedExec();
  throw FatalError(error == ENOENT ? "File not found" : "Path/File access error");
}

// The one line a copy started while another runs in the directory shows before it ends.
int RefuseSecondCopy(const ProgramInfo& info) {
  std::fprintf(stderr, "%s: KESTA is already running in this directory\n", info.name);
  return kExitFatal;
}

int RunScreens(const ProgramInfo& info, const ProgramBody& body, const char* argv0) {
  // First of all the working directory's lock: a copy that refuses has touched nothing.
  DirectoryLock lock = DirectoryLock::Take();
  if (lock.state() == DirectoryLock::State::kHeldByOther) return RefuseSecondCopy(info);
  InstallSignalHandlers();
  PosixIo io;
  Console console(io);
  PosixFileSystem files;
  // The lock's descriptor is the working directory's: the file layer lists and syncs it
  // through that one rather than open its own.
  if (lock.state() == DirectoryLock::State::kHeld) files.LendDirectoryDescriptor(lock.descriptor());
  auto recover_then_run = [&](Console& screen, FileSystem& working_files) {
    // After the lock (a copy that refuses must never touch a running copy's save): a save
    // that a kill, crash or power cut cut short is finished or discarded before
    // anything is read; a disk error here is reported like any other.
    files.RecoverInterruptedCommit();
    return body(screen, working_files);
  };
  return RunAndReport(console, files, recover_then_run, [&] { StartOther(io, info, argv0, lock); });
}

}  // namespace

int RunAndReport(Console& console, FileSystem& files, const ProgramBody& body,
                 const std::function<void()>& start_other) {
  try {
    if (body(console, files) == Outcome::kStartOtherProgram) start_other();
    return kExitNormal;
  } catch (const FatalError& error) {
    ShowStopMessage(console, error.what());
    return kExitFatal;
  } catch (const BreakKey&) {
    ShowStopMessage(console, "*Break*");
    return kExitBreak;
  } catch (const EndOfInput&) {
    if (!console.AtLineStart()) console.Line();
    return kExitEndOfInput;
  }
}

std::string FindProgram(const std::string& name, const std::string& self) {
  const size_t slash = self.rfind('/');
  if (slash != std::string::npos) {
    std::string beside = self.substr(0, slash + 1) + name;
    if (IsRegularFile(beside)) return beside;
  }
  if (IsRegularFile(name)) return "./" + name;
  return "";
}

int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
  CommandLineAnswer answer =
      AnswerCommandLine(std::vector<std::string>(argv + 1, argv + argc), info.name, info.usage);
  if (answer.start_screens) return RunScreens(info, body, argv[0]);
  std::fputs(answer.output.c_str(), stdout);
  std::fputs(answer.errors.c_str(), stderr);
  return answer.status;
}

}  // namespace kesta
