#ifndef KESTA_COMMON_POSIX_CALLS_H_
#define KESTA_COMMON_POSIX_CALLS_H_

// Small helpers over POSIX calls that the file layer, the console and the printer share.
#include <signal.h>

#include <initializer_list>
#include <string_view>

namespace kesta {

// Holds back `signals` while it lives; one that arrived meanwhile takes effect when it
// ends (the mask it found is put back).
class SignalsHeld {
 public:
  explicit SignalsHeld(std::initializer_list<int> signals);
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// The set of `signals`.
sigset_t SignalSet(std::initializer_list<int> signals);

// Writes all of `data` to `fd`, again after a write cut short or interrupted. Stops, with
// ETIMEDOUT, when `stop` (if any) says so before a write. On failure *error_number is the
// error.
bool WriteAll(int fd, std::string_view data, int* error_number, bool (*stop)() = nullptr);

}  // namespace kesta

#endif  // KESTA_COMMON_POSIX_CALLS_H_
