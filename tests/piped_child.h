#ifndef KESTA_TESTS_PIPED_CHILD_H_
#define KESTA_TESTS_PIPED_CHILD_H_

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kesta::e2e {

// A program run with its standard input and output on pipes, for a test that acts at a
// moment of the program's output: the break key at a prompt, a key at the key wait.
// TERM is unset (a clear screen is a form feed), no signal is blocked in the program,
// and standard error stays the test's.
class PipedChild {
 public:
  // Starts `program` in `directory` (the test's own when empty), with `env` added.
  explicit PipedChild(const std::string& program, const std::string& directory = "",
                      const std::map<std::string, std::string>& env = {});
  ~PipedChild();
  PipedChild(const PipedChild&) = delete;
  PipedChild& operator=(const PipedChild&) = delete;

  pid_t pid() const { return pid_; }
  void Send(std::string_view bytes);
  void CloseInput();
  bool input_open() const { return in_ >= 0; }

  // Reads the output until it ends, or until nothing comes for 20 seconds (a program
  // that lost a break waits at its next prompt); after each read, `on_output` sees the
  // whole output so far. Returns the whole output.
  std::string ReadToEnd(const std::function<void(const std::string&)>& on_output);

  // Kills the program if it still runs, and returns its exit status (128 + the signal
  // when a signal ended it).
  int Finish();

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

}  // namespace kesta::e2e

#endif  // KESTA_TESTS_PIPED_CHILD_H_
