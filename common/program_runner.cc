#include "common/program_runner.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/command_line.h"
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

std::string SelfPath(const char* argv0) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : path.string();
}

// Starts the other program in place of this one. Returns only on failure.
void StartOther(PosixIo& io, const ProgramInfo& info, const char* argv0) {
  std::string path = FindProgram(info.other_program, SelfPath(argv0));
  if (path.empty()) throw FatalError("File not found");
  io.Flush();
  char* args[] = {const_cast<char*>(info.other_program), nullptr};
  ::execv(path.c_str(), args);
  throw FatalError(errno == ENOENT ? "File not found" : "Path/File access error");
}

int RunScreens(const ProgramInfo& info, const ProgramBody& body, const char* argv0) {
  InstallSignalHandlers();
  PosixIo io;
  Console console(io);
  PosixFileSystem files;
  return RunAndReport(console, files, body, [&] { StartOther(io, info, argv0); });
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
  std::error_code error;
  if (std::filesystem::is_regular_file(name, error)) return "./" + name;
  auto beside = std::filesystem::path(self).parent_path() / name;
  if (!self.empty() && std::filesystem::is_regular_file(beside, error)) return beside.string();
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
