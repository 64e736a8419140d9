/*
 * Runs a program under a pseudo-terminal and lets a test drive it like a keyboard user. The
 * constructor forks the child onto the terminal's slave side, Type writes keys to the master side,
 * and Pump appends whatever the program writes to a single growing output buffer. WaitFor searches
 * that buffer from where the last successful wait ended, so successive waits consume the output in
 * order. CheckExit reaps the child once and records its status for WaitForExit. RenderScreen
 * replays the buffer onto an 80 x 25 grid.
 */
#include "tests/pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace kesta::pty {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(int seconds) { return Clock::now() + std::chrono::seconds(seconds); }

int MillisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Clamped at zero, because poll treats a negative timeout as waiting without limit.
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

Terminal::Terminal(const std::string& program, const TerminalOptions& options) {
  std::string directory = options.directory;
  if (directory.empty()) {
    // Kept in own_directory_ so the directory lives exactly as long as this Terminal.
    own_directory_ = std::make_unique<e2e::WorkDir>();
    directory = own_directory_->path();
  }
  struct winsize size = {};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  // The parent gets the master descriptor; the child gets the slave as its standard streams and
  // controlling terminal, sized kRows x kColumns, the same size RenderScreen draws.
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    // A signal mask is inherited across exec, so it is emptied here; otherwise signals blocked in
    // the test process, such as the break key's SIGINT, would never reach the program.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Status 126 here and 127 after a failed execv let WaitForExit tell a failed start from the
    // program's own exit codes.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    ::setenv("TERM", "xterm", 1);
    for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
    // The break key must reach the program even if the test process ignores it.
    ::signal(SIGINT, SIG_DFL);
    std::vector<char*> args = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : options.args) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(program.c_str(), args.data());
    ::_exit(127);
  }
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
}

// Kills and reaps a still-running child, so no process outlives the test; the master side is
// closed only afterwards.
Terminal::~Terminal() {
  if (!exited_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

int Terminal::Pump(int milliseconds) {
  struct pollfd fd = {master_, POLLIN, 0};
  // A timeout and a poll error both count as no bytes read.
  if (::poll(&fd, 1, milliseconds) <= 0) return 0;
  std::array<char, 4096> buffer;
  ssize_t n = ::read(master_, buffer.data(), buffer.size());
  if (n > 0) {
    output_.append(buffer.data(), static_cast<size_t>(n));
    return static_cast<int>(n);
  }
  if (n < 0 && errno == EINTR) return 0;
  return -1;  // EIO: the program's side has closed
}

// waitpid can reap a child only once, so exited_ and status_ keep the result for later calls; a
// child killed by SIGKILL (9) gives 137.
bool Terminal::CheckExit() {
  if (exited_) return true;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    exited_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exited_;
}

bool Terminal::WaitFor(std::string_view text, int seconds) {
  auto deadline = Deadline(seconds);
  for (;;) {
    size_t found = output_.find(text, waited_up_to_);
    if (found != std::string::npos) {
      // Moving past the match means a second wait for the same text needs a new occurrence.
      waited_up_to_ = found + text.size();
      return true;
    }
    if (MillisecondsUntil(deadline) == 0) return false;
    // Closed: everything the program wrote is in; it appears now or never.
    if (Pump(std::min(MillisecondsUntil(deadline), 100)) < 0 &&
        output_.find(text, waited_up_to_) == std::string::npos) {
      return false;
    }
  }
}

void Terminal::Type(std::string_view keys) {
  while (!keys.empty()) {
    // write may take only part of the keys; the loop resends the remainder until all are sent.
    ssize_t n = ::write(master_, keys.data(), keys.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot type into the terminal");
    }
    keys.remove_prefix(static_cast<size_t>(n));
  }
}

void Terminal::Signal(int signal_number) { ::kill(pid_, signal_number); }

int Terminal::WaitForExit(int seconds) {
  auto deadline = Deadline(seconds);
  bool open = true;
  while (!CheckExit()) {
    if (MillisecondsUntil(deadline) == 0) return -1;
    // Keep reading, so a program with much to write is never blocked on a full terminal.
    if (open) {
      // After Pump reports the side closed, reading stops and the loop only sleeps between exit
      // checks.
      open = Pump(50) >= 0;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // What the program wrote last.
  while (open && Pump(20) > 0) {
  }
  return status_;
}

struct termios Terminal::Mode() const {
  struct termios mode = {};
  if (::tcgetattr(master_, &mode) != 0) throw std::runtime_error("tcgetattr failed");
  return mode;
}

// Each Pump of up to 10 ms both spaces the checks and keeps output flowing, so a program blocked
// on writing can still reach the mode change.
bool Terminal::WaitForCanonical(bool canonical, int seconds) {
  auto deadline = Deadline(seconds);
  while (((Mode().c_lflag & ICANON) != 0) != canonical) {
    if (MillisecondsUntil(deadline) == 0) return false;
    Pump(10);
  }
  return true;
}

std::string Terminal::Screen() const { return RenderScreen(output_); }

std::string RenderScreen(std::string_view output) {
  std::vector<std::string> rows(kRows, std::string(kColumns, ' '));
  int row = 0;
  int column = 0;
  // Example: 80 characters then "\r\n" fill row 0; the 80th sets wrap_pending, '\r' clears it, and
  // '\n' moves to row 1, so no empty row appears between them.
  bool wrap_pending = false;  // at the last column, the next character starts a new row
  auto line_feed = [&] {
    // On the bottom row a line feed scrolls: the top row is dropped and a blank row is added.
    if (row == kRows - 1) {
      rows.erase(rows.begin());
      rows.emplace_back(kColumns, ' ');
    } else {
      ++row;
    }
  };
  for (size_t i = 0; i < output.size(); ++i) {
    char c = output[i];
    if (c == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
      size_t end = i + 2;
      while (end < output.size() && !(output[end] >= '@' && output[end] <= '~')) ++end;
      // A control sequence runs to a final byte from '@' to '~'; an unterminated one ends
      // rendering there.
      if (end >= output.size()) break;
      std::string_view params = output.substr(i + 2, end - i - 2);
      char command = output[end];
      if (command == 'H' && params.empty()) {
        row = column = 0;
        wrap_pending = false;
      } else if (command == 'J' && params == "2") {
        for (std::string& r : rows) r.assign(kColumns, ' ');
      }
      i = end;
    } else if (c == '\r') {
      column = 0;
      wrap_pending = false;
    } else if (c == '\n') {
      line_feed();
      wrap_pending = false;
    } else if (c == '\b') {
      if (column > 0) --column;
      wrap_pending = false;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      if (wrap_pending) {
        column = 0;
        line_feed();
        wrap_pending = false;
      }
      rows[row][column] = c;
      if (column == kColumns - 1) {
        wrap_pending = true;
      } else {
        ++column;
      }
    }
  }
  // Blank rows after the last written row are dropped, but a blank row between written rows stays
  // as an empty line.
  size_t last = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].find_first_not_of(' ') != std::string::npos) last = r + 1;
  }
  std::string screen;
  for (size_t r = 0; r < last; ++r) {
    size_t end = rows[r].find_last_not_of(' ');
    screen += rows[r].substr(0, end == std::string::npos ? 0 : end + 1) + "\n";
  }
  return screen;
}

}  // namespace kesta::pty
