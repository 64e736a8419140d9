#include "common/posix_io.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "common/caret_form.h"
#include "common/posix_calls.h"
#include "common/posix_printer.h"

namespace kesta {
namespace {

volatile sig_atomic_t g_break_pressed = 0;

// While "Hit any key" waits (g_mode_saved set): the terminal mode it found, to be put
// back, and the one-key mode it set (non-canonical, no echo).
struct termios g_saved_mode;
struct termios g_key_mode;
volatile sig_atomic_t g_mode_saved = 0;

// Longest line kept from the input; the rest of a longer line is read and dropped. It
// is far above the longest valid answer, so a dropped tail never turns a bad answer good.
constexpr size_t kMaxKeptLine = 4096;

void RestoreTerminal() {
  if (g_mode_saved) {
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
    g_mode_saved = 0;
  }
}

// The signals whose handlers set the terminal mode. Each handler holds back the others,
// and the key wait holds them all back while it changes the mode, so that no handler
// finds the mode half changed.
constexpr std::initializer_list<int> kTerminalSignals = {SIGTERM, SIGHUP, SIGQUIT, SIGTSTP,
                                                         SIGCONT};

class TerminalSignalsHeld : public SignalsHeld {
 public:
  TerminalSignalsHeld() : SignalsHeld(kTerminalSignals) {}
};

// Only the terminal's foreground process group may set its mode: from the background,
// tcsetattr stops the program with SIGTTOU.
bool InForeground() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Gives `signal_number` its default action, now: unblocked, so that it takes effect
// within raise() whatever mask it was delivered under. The default action of each
// signal that comes here ends or stops the program.
void TakeDefaultAction(int signal_number, struct sigaction* handler) {
  struct sigaction default_action;
  std::memset(&default_action, 0, sizeof default_action);
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, handler);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  ::raise(signal_number);
}

void OnBreak(int) { g_break_pressed = 1; }

// SIGTERM, SIGHUP and SIGQUIT: the terminal back in its first mode, then the end the
// signal gives by default.
void OnTerminate(int signal_number) {
  RestoreTerminal();
  TakeDefaultAction(signal_number, nullptr);
}

// Back in the one-key mode when the wait goes on after a stop, in the foreground only.
void ResumeKeyMode() {
  if (g_mode_saved && InForeground()) tcsetattr(STDIN_FILENO, TCSANOW, &g_key_mode);
}

// SIGTSTP (Ctrl-Z): while the program is stopped the shell has the terminal, in the mode
// the wait found it in. The return from the handler puts back the signal mask that
// TakeDefaultAction changed.
void OnStop(int signal_number) {
  int saved_errno = errno;
  if (g_mode_saved && InForeground()) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
  struct sigaction handler;
  TakeDefaultAction(signal_number, &handler);  // stops here until continued
  sigaction(signal_number, &handler, nullptr);
  // Also when no SIGCONT comes: in an orphaned process group the stop is discarded.
  ResumeKeyMode();
  errno = saved_errno;
}

// SIGCONT: the program goes on after a stop of any kind.
void OnContinue(int) {
  int saved_errno = errno;
  ResumeKeyMode();
  errno = saved_errno;
}

// Installs `action` for `signal_number`, unless the program was started with the signal
// ignored (as a shell without job control starts a background command, SIGQUIT
// ignored): the one who started it chose so.
void InstallUnlessIgnored(int signal_number, const struct sigaction& action) {
  struct sigaction inherited;
  if (sigaction(signal_number, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) {
    return;
  }
  sigaction(signal_number, &action, nullptr);
}

// Reads up to `size` bytes of standard input with one read(2), into `buffer`: kLine with
// *count bytes, kEnd at the end of input (or when input fails), kBreak when the break key
// was pressed before or during the wait. The break key is blocked except inside ppoll, so
// a break that arrives just before the wait cannot be missed and leave the program
// waiting.
ReadStatus ReadGuarded(char* buffer, size_t size, size_t* count) {
  sigset_t break_key;
  sigset_t before;
  sigemptyset(&break_key);
  sigaddset(&break_key, SIGINT);
  sigprocmask(SIG_BLOCK, &break_key, &before);
  sigset_t waiting = before;
  sigdelset(&waiting, SIGINT);
  ReadStatus status = ReadStatus::kEnd;
  for (;;) {
    if (g_break_pressed) {
      status = ReadStatus::kBreak;
      break;
    }
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    if (::ppoll(&input, 1, nullptr, &waiting) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n > 0) {
      *count = static_cast<size_t>(n);
      status = ReadStatus::kLine;
    }
    break;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return status;
}

// Reads one byte of standard input, as ReadGuarded.
ReadStatus ReadByte(char* c) {
  size_t count = 0;
  return ReadGuarded(c, 1, &count);
}

// Reads up to `size` bytes as ReadGuarded does, with fewer system calls while input is
// already there. *ready counts the bytes known to be there (FIONREAD, asked again only
// when they are all read): reading them does not wait, so the guard is not needed. The break flag
// is checked before each read, and were a read to wait after all (another process took the bytes),
// the break key would still end it, as it is not blocked there. With none known, the guarded wait
// reads.
ReadStatus ReadAvailable(char* buffer, size_t size, size_t* ready, size_t* count) {
  for (;;) {
    if (g_break_pressed) return ReadStatus::kBreak;
    if (*ready == 0) {
      int there = 0;
      if (::ioctl(STDIN_FILENO, FIONREAD, &there) != 0 || there <= 0) {
        return ReadGuarded(buffer, size, count);
      }
      *ready = static_cast<size_t>(there);
    }
    ssize_t n = ::read(STDIN_FILENO, buffer, std::min(size, *ready));
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      *ready = 0;  // someone else took them: count again
      continue;
    }
    if (n <= 0) return ReadStatus::kEnd;
    *ready -= static_cast<size_t>(n);
    *count = static_cast<size_t>(n);
    return ReadStatus::kLine;
  }
}

// True when standard input is a terminal in canonical mode: then one read(2) returns at
// most one line, and a whole line can be read at once without taking what follows it.
bool InputIsCanonical(bool input_is_terminal) {
  struct termios mode;
  return input_is_terminal && tcgetattr(STDIN_FILENO, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
}

// The clear screen sequence when standard output is a terminal (and TERM is not "dumb"),
// else a form feed.
std::string_view ClearScreenText() {
  const char* term = std::getenv("TERM");
  bool dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
  return ::isatty(STDOUT_FILENO) == 1 && !dumb ? "\x1b[H\x1b[2J" : "\f";
}

}  // namespace

void InstallSignalHandlers() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnBreak;
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns with EINTR
  sigaction(SIGINT, &action, nullptr);
  action.sa_mask = SignalSet(kTerminalSignals);
  action.sa_handler = OnTerminate;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  InstallUnlessIgnored(SIGQUIT, action);
  // A stop and the continue after it stay unseen by whatever system call they interrupt
  // (the key wait's ppoll still returns, and looks at the terminal again).
  action.sa_flags = SA_RESTART;
  action.sa_handler = OnStop;
  InstallUnlessIgnored(SIGTSTP, action);
  action.sa_handler = OnContinue;
  sigaction(SIGCONT, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

PosixIo::PosixIo()
    : input_is_terminal_(::isatty(STDIN_FILENO) == 1), clear_screen_(ClearScreenText()) {}

PosixIo::~PosixIo() {
  Flush();
  RestoreTerminal();
}

void PosixIo::Write(std::string_view text) { pending_.Append(text); }

void PosixIo::Flush() {
  int ignored = 0;
  WriteAll(STDOUT_FILENO, pending_.View(), &ignored);
  pending_.Clear();
}

void PosixIo::ClearScreen() { pending_.Append(clear_screen_); }

ReadStatus PosixIo::ReadLine(std::string* line) {
  Flush();
  line->clear();
  bool any = false;
  // Never past the end of the line: the other program inherits standard input at the
  // hand-over. Any input but a terminal in canonical mode is read a byte at a time.
  char buffer[kMaxKeptLine];
  size_t size = InputIsCanonical(input_is_terminal_) ? sizeof buffer : 1;
  // A terminal drops what was typed ahead at the break key (and at the key wait's end), so
  // its count holds for one line only; from a pipe or a file, until it is read.
  size_t line_ready = 0;
  size_t* ready = input_is_terminal_ ? &line_ready : &input_ready_;
  for (;;) {
    size_t count = 0;
    ReadStatus status = ReadAvailable(buffer, size, ready, &count);
    if (status == ReadStatus::kBreak) return status;
    if (status == ReadStatus::kEnd) {
      if (!any) return status;
      break;  // a last line without its line end still counts
    }
    any = true;
    std::string_view got(buffer, count);
    size_t line_end = got.find('\n');
    got = got.substr(0, line_end);
    line->append(got.substr(0, kMaxKeptLine - line->size()));
    if (line_end != std::string_view::npos) break;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  if (!input_is_terminal_) {
    Write(CaretForm(*line));
    Write("\n");
  }
  return ReadStatus::kLine;
}

void PosixIo::WaitForKey() {
  Flush();
  // A break that led here has been handled; a new one ends the wait like a key. Cleared
  // before the terminal mode changes, so a break typed once the wait shows is not lost.
  g_break_pressed = 0;
  input_ready_ = 0;  // the key is read here, uncounted
  if (input_is_terminal_) {
    TerminalSignalsHeld held;
    if (tcgetattr(STDIN_FILENO, &g_saved_mode) == 0) {
      g_key_mode = g_saved_mode;
      g_key_mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
      g_key_mode.c_cc[VMIN] = 1;
      g_key_mode.c_cc[VTIME] = 0;
      g_mode_saved = 1;
      tcsetattr(STDIN_FILENO, TCSANOW, &g_key_mode);
    }
  }
  char c;
  ReadByte(&c);
  TerminalSignalsHeld held;
  // A key may send several bytes (a cursor or function key): the rest of it, and
  // anything typed ahead, must not reach the shell once the program has ended.
  if (g_mode_saved) tcflush(STDIN_FILENO, TCIFLUSH);
  RestoreTerminal();
}

std::string PosixIo::Print(std::string_view job) {
  // The screen shows its printing message while the printer works.
  Flush();
  PrinterSettings settings;
  // A write to a device that takes nothing more gives up at the break key.
  settings.break_pressed = [] { return g_break_pressed != 0; };
  return PrintJob(std::getenv("KESTA_PRINTER"), job, settings);
}

}  // namespace kesta
