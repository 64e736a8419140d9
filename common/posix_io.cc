#include "common/posix_io.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "common/posix_printer.h"

namespace kesta {
namespace {

volatile sig_atomic_t g_break_pressed = 0;

// The terminal mode saved while "Hit any key" has it in non-canonical mode.
struct termios g_saved_mode;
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

void OnBreak(int) { g_break_pressed = 1; }

void OnTerminate(int signal_number) {
  RestoreTerminal();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Writes all of `data`.
bool WriteAll(int fd, std::string_view data, int* error_number) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      *error_number = errno;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Reads one byte of standard input: kLine with the byte, kEnd at the end of input (or
// when input fails), kBreak when the break key was pressed before or during the wait.
// The break key is blocked except inside ppoll, so a break that arrives just before the
// wait cannot be missed and leave the program waiting.
ReadStatus ReadByte(char* c) {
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
    ssize_t n = ::read(STDIN_FILENO, c, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n == 1) status = ReadStatus::kLine;
    break;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return status;
}

}  // namespace

void InstallSignalHandlers() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnBreak;
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns with EINTR
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = OnTerminate;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

PosixIo::PosixIo()
    : input_is_terminal_(::isatty(STDIN_FILENO) == 1),
      output_is_terminal_(::isatty(STDOUT_FILENO) == 1) {}

PosixIo::~PosixIo() {
  Flush();
  RestoreTerminal();
}

void PosixIo::Write(std::string_view text) { pending_ += text; }

void PosixIo::Flush() {
  int ignored = 0;
  WriteAll(STDOUT_FILENO, pending_, &ignored);
  pending_.clear();
}

void PosixIo::ClearScreen() {
  const char* term = std::getenv("TERM");
  bool dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
  pending_ += output_is_terminal_ && !dumb ? "\x1b[H\x1b[2J" : "\f";
}

ReadStatus PosixIo::ReadLine(std::string* line) {
  Flush();
  line->clear();
  bool any = false;
  for (;;) {
    char c;
    ReadStatus status = ReadByte(&c);
    if (status == ReadStatus::kBreak) return status;
    if (status == ReadStatus::kEnd) {
      if (!any) return status;
      break;  // a last line without its line end still counts
    }
    any = true;
    if (c == '\n') break;
    if (line->size() < kMaxKeptLine) line->push_back(c);
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  if (!input_is_terminal_) {
    Write(*line);
    Write("\n");
  }
  return ReadStatus::kLine;
}

void PosixIo::WaitForKey() {
  Flush();
  // A break that led here has been handled; a new one ends the wait like a key. Cleared
  // before the terminal mode changes, so a break typed once the wait shows is not lost.
  g_break_pressed = 0;
  if (input_is_terminal_ && tcgetattr(STDIN_FILENO, &g_saved_mode) == 0) {
    g_mode_saved = 1;
    struct termios raw = g_saved_mode;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  char c;
  ReadByte(&c);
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
