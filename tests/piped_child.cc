/*
 * Runs a program as a child process with its standard input and output on pipes. The constructor
 * forks and execs, Send writes to the input, and ReadToEnd collects the output. Finish kills,
 * reaps and returns the status, and the destructor calls it only while a child is still recorded.
 */
#include "tests/piped_child.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace kesta::e2e {

PipedChild::PipedChild(const std::string& program, const std::string& directory,
                       const std::map<std::string, std::string>& env) {
  int in[2];
  int out[2];
  EXPECT_EQ(::pipe(in), 0);
  EXPECT_EQ(::pipe(out), 0);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Status 126 means the directory change failed and 127 means exec failed.
    if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(126);
    ::unsetenv("TERM");
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    char* args[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), args);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  in_ = in[1];
  out_ = out[0];
}

PipedChild::~PipedChild() {
  if (pid_ > 0) Finish();
}

void PipedChild::Send(std::string_view bytes) {
  ASSERT_TRUE(input_open());
  EXPECT_EQ(::write(in_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void PipedChild::CloseInput() {
  if (in_ >= 0) ::close(in_);
  in_ = -1;
}

std::string PipedChild::ReadToEnd(const std::function<void(const std::string&)>& on_output) {
  std::string output;
  char buffer[4096];
  ssize_t n = 0;
  struct pollfd ready = {out_, POLLIN, 0};
  // The loop stops when 20 seconds pass with no output, when poll fails, or when read reports end
  // of output or an error.
  while (::poll(&ready, 1, 20000) > 0 && (n = ::read(out_, buffer, sizeof buffer)) > 0) {
    output.append(buffer, static_cast<size_t>(n));
    on_output(output);
  }
  return output;
}

int PipedChild::Finish() {
  ::kill(pid_, SIGKILL);  // only if it still runs
  CloseInput();
  if (out_ >= 0) ::close(out_);
  out_ = -1;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  // A child ended by SIGKILL gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace kesta::e2e
