#ifndef KESTA_TESTS_PTY_HARNESS_H_
#define KESTA_TESTS_PTY_HARNESS_H_

#include <sys/types.h>
#include <termios.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e_harness.h"

namespace kesta::pty {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct TerminalOptions {
  // Working directory of the program. When empty, a fresh temporary directory of its own:
  // a program locks its working directory, so tests that run side by side never share one.
  std::string directory;
  std::vector<std::string> args;
  // Environment added for the program; TERM is xterm unless set here.
  std::map<std::string, std::string> env;
};

// A program running under an 80 x 25 pseudo-terminal, driven as a user at the keyboard
// would drive it: wait for a text, type keys, press Ctrl-C, read the screen.
class Terminal {
 public:
  explicit Terminal(const std::string& program, const TerminalOptions& options = {});
  ~Terminal();  // kills the program if it still runs
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Waits until `text` appears in the output after the end of the last text waited for.
  // False when it has not appeared after `seconds`, or the program ended without it.
  bool WaitFor(std::string_view text, int seconds = 20);

  // Sends keys as typed: "\r" is Return, "\x7f" Backspace.
  void Type(std::string_view keys);
  void SendBreak() { Type("\x03"); }       // Ctrl-C
  void SendEndOfInput() { Type("\x04"); }  // Ctrl-D

  // Sends `signal_number` to the program.
  void Signal(int signal_number);

  // Waits for the program to end and returns its exit status (128 + signal when a signal
  // ended it); -1 when it still runs after `seconds`.
  int WaitForExit(int seconds = 20);

  // The terminal mode now: the pseudo-terminal's settings, read through its master side,
  // so they can be read after the program has ended.
  struct termios Mode() const;
  // Waits until the terminal is (or is no longer) in canonical mode.
  bool WaitForCanonical(bool canonical, int seconds = 20);

  // Everything the program and the terminal's echo wrote, as sent.
  const std::string& output() const { return output_; }

  // The screen as a user sees it now: one line per row, trailing blanks removed, up to the
  // last row that holds anything.
  std::string Screen() const;

 private:
  // Reads what the program has written, waiting at most `milliseconds` for the first
  // bytes. Returns the number of bytes read, or -1 when the program's side has closed.
  int Pump(int milliseconds);
  bool CheckExit();

  std::unique_ptr<e2e::WorkDir> own_directory_;  // when no directory was given
  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  bool exited_ = false;
  std::string output_;
  size_t waited_up_to_ = 0;
};

// Renders terminal output on an 80 x 25 screen: printable characters, CR, LF, Backspace,
// the clear-screen and cursor-home sequences (other escape sequences are skipped).
std::string RenderScreen(std::string_view output);

}  // namespace kesta::pty

#endif  // KESTA_TESTS_PTY_HARNESS_H_
