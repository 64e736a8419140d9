#ifndef KESTA_COMMON_PROGRAM_RUNNER_H_
#define KESTA_COMMON_PROGRAM_RUNNER_H_

#include <functional>
#include <string>

#include "common/console.h"
#include "common/file_system.h"

namespace kesta {

// How a program's screens end: the normal exit, or the hand-over that starts the other
// program in place of this one.
enum class Outcome { kExit, kStartOtherProgram };

struct ProgramInfo {
  const char* name;           // "TAVORIN"
  const char* other_program;  // "TAVORINM"
  const char* usage;          // the --help text
};

using ProgramBody = std::function<Outcome(Console&, FileSystem&)>;

// The top level of both programs: reads the command line, runs `body` on the real
// console and the working directory, and ends the process the way design requires:
// status 0 after the normal exit, 1 after a fatal error (error text, then "Hit any key to
// return to system"), 2 for a bad command line, 3 at end of input, 130 after the break
// key. On kStartOtherProgram the other program replaces this one (execv).
// First of all it takes the working directory's lock (common/directory_lock.h): a copy
// started while another runs there writes one line to standard error and ends with
// status 1, having touched nothing.
int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body);

// The part of RunProgram that does not touch the process: runs `body` on `console` and
// `files`, calls `start_other` when the body hands over, and turns the ways a program
// ends into its exit status. A fatal error shows its text alone on a new line and the
// break key "*Break*", each followed by "Hit any key to return to system" and one key;
// the end of input only ends the open line.
int RunAndReport(Console& console, FileSystem& files, const ProgramBody& body,
                 const std::function<void()>& start_other);

// The path of program `name`: beside the running executable `self` (when `self` names a
// directory), else in the working directory. Empty when neither holds it. Beside our own
// first, so a program of that name planted in a client's directory is not run.
std::string FindProgram(const std::string& name, const std::string& self);

}  // namespace kesta

#endif  // KESTA_COMMON_PROGRAM_RUNNER_H_
