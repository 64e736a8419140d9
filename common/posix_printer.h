#ifndef KESTA_COMMON_POSIX_PRINTER_H_
#define KESTA_COMMON_POSIX_PRINTER_H_

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kesta {

// How the printer code waits. The defaults are the program's; tests set shorter ones.
struct PrinterSettings {
  // A print command still running this long after it started is sent SIGTERM ...
  std::chrono::milliseconds command_limit{std::chrono::seconds(60)};
  // ... and SIGKILL this long after that.
  std::chrono::milliseconds command_grace{std::chrono::seconds(2)};
  // Tells whether the break key was pressed: a write to a file or device that waits then
  // gives up with "Device timeout", and a command is not started any more ("Device
  // fault"). nullptr: never.
  bool (*break_pressed)() = nullptr;
};

// Sends one print job to the printer named by `printer`, the value of KESTA_PRINTER
// (nullptr or "" for the file LPT1.PRN in the working directory):
// - "|COMMAND" runs COMMAND with /bin/sh -c and hands it the job on its standard input;
// - "pdf:DIR" hands it in the same way to the PDF print filter, kesta-pdf DIR, found
//   beside the running program and started directly (a DIR with blanks or `$` in it is
//   safe); an empty DIR is the working directory;
// - anything else is a file or device path, opened for appending.
// Returns "" when the printer took the job, else the printer error text.
//
// A command gets the job in an anonymous file, so the offset it leaves there shows how
// much it read: a command that exits 0 without reading the whole job is a "Device
// fault", as is one that exits non-zero or is ended by a signal. One still running at
// the limit is ended and is a "Device timeout". The command stays in the program's
// process group, so the break key reaches it, and it keeps the terminal on standard
// error; its standard output goes to /dev/null.
std::string PrintJob(const char* printer, std::string_view job, const PrinterSettings& settings);

// Runs program `path` with `args` (args[0] is its name) directly, without a shell, and
// hands it the job as PrintJob hands it to a command.
std::string PrintToProgram(const std::string& path, const std::vector<std::string>& args,
                           std::string_view job, const PrinterSettings& settings);

// The printer error text for a failed write with `error_number`.
std::string PrinterWriteErrorText(int error_number);

}  // namespace kesta

#endif  // KESTA_COMMON_POSIX_PRINTER_H_
