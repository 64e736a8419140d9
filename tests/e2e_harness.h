#ifndef KESTA_TESTS_E2E_HARNESS_H_
#define KESTA_TESTS_E2E_HARNESS_H_

#include <map>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "common/file_system.h"

namespace kesta::e2e {

// The prompts that end-to-end tests wait for: the main menu's and the module menu's.
inline constexpr char kMainMenuPrompt[] = "Type Number of Option Desired, Then Press Return:  ";
inline constexpr char kModuleOptionsPrompt[] =
    "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):.. ";

// Paths of the programs of the tree under test (handed over by CMake).
std::string MainProgram();    // TAVORIN
std::string ModuleProgram();  // TAVORINM
std::string FileDriver();     // kesta_file_driver
std::string ConsoleProbe();   // kesta_console_probe

// A fresh temporary working directory, removed with everything in it at the end.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::string& path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const Bytes& content) const;
  Bytes Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Names of every file in the directory, sorted.
  std::vector<std::string> Files() const;
  // Every file with its bytes: compare two snapshots to prove nothing changed.
  std::map<std::string, Bytes> Snapshot() const;

 private:
  std::string path_;
};

struct RunOptions {
  // Environment added for the program (KESTA_PRINTER defaults to PRINTER.TXT in the
  // working directory; set it here to override).
  std::map<std::string, std::string> env;
  // Run as this user and group id when >= 0 (needs root): for permission tests.
  int uid = -1;
  int seconds = 60;  // the program is killed after this long
  // Command-line arguments after the program name (the programs take none; tests of
  // --help, --version and a bad argument give some).
  std::vector<std::string> args;
  // The answers come through a pipe instead of a file: a file lets a program that reads
  // ahead seek back unseen, a pipe does not.
  bool input_through_pipe = false;
};

struct RunResult {
  int status = -1;  // exit status; 128 + signal when killed by a signal
  std::string output;
  std::vector<std::string> screens;  // output split at each clear screen (form feed)
  std::vector<std::string> printed;  // printer lines, without CR LF
  std::string errors;                // standard error
  bool timed_out = false;
};

// Runs `program` in `dir` with `answers` on its standard input, one per line (then input
// is closed).
RunResult Run(const std::string& program, const WorkDir& dir,
              const std::vector<std::string>& answers, const RunOptions& options = {});

// The control record file of `dir` holding `record`, and the record it holds.
void StoreRecord(const WorkDir& dir, const ControlRecord& record);
ControlRecord StoredRecord(const WorkDir& dir);

// A control record as a session leaves it between runs: the main program's request code
// 2, in `run_mode` and `module_mode`, resuming at `resume_code`.
ControlRecord SessionRecord(int run_mode, int module_mode, int resume_code = kResumeMainMenu);

// Reads a printer file as lines without CR LF.
std::vector<std::string> PrinterLines(const Bytes& content);

}  // namespace kesta::e2e

#endif  // KESTA_TESTS_E2E_HARNESS_H_
