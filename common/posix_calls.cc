/*
 * Wraps POSIX signal-mask and write calls: SignalSet builds a set, SignalsHeld blocks it for its
 * lifetime and restores the earlier mask, and WriteAll loops write(2) until all data is out.
 */
#include "common/posix_calls.h"

#include <unistd.h>

#include <cerrno>

namespace kesta {

sigset_t SignalSet(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : signals) sigaddset(&set, signal_number);
  return set;
}

SignalsHeld::SignalsHeld(std::initializer_list<int> signals) {
  sigset_t held = SignalSet(signals);
  sigprocmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

bool WriteAll(int fd, std::string_view data, int* error_number, bool (*stop)()) {
  while (!data.empty()) {
    if (stop != nullptr && stop()) {
      *error_number = ETIMEDOUT;
      return false;
    }
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      *error_number = errno;
      return false;
    }
    // A short write drops only the bytes written; the loop sends the rest, checking stop again
    // first.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace kesta
