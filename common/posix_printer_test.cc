#include "common/posix_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/unique_fd.h"
#include "tests/screen_match.h"

namespace kesta {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr std::string_view kJob = "ILLUSTRATION\r\n\r\n  J1   9,000.00\r\n";

// Print commands run in a fresh working directory with limits short enough for a test.
class PrintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "kesta-command-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
    settings_.command_limit = milliseconds(300);
    settings_.command_grace = milliseconds(300);
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
  }

  std::string Print(const std::string& printer, std::string_view job = kJob) const {
    return PrintJob(printer.c_str(), job, settings_);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  PrinterSettings settings_;

 private:
  fs::path old_cwd_;
};

struct CommandCase {
  const char* printer;
  const char* error;  // "" when the command took the job
};

// A command has printed only when it read the whole job and exited 0.
TEST_F(PrintCommandTest, CommandMustReadTheWholeJobAndExitZero) {
  const CommandCase kTestCases[] = {
      {"|cat >/dev/null", ""},
      {"|cat >/dev/null; exit 0", ""},
      {"|true", "Device fault"},                    // exits 0 and reads nothing
      {"|sleep 0", "Device fault"},                 // the same
      {"|", "Device fault"},                        // no command at all
      {"|read x", "Device fault"},                  // reads the first line only
      {"|exit 3", "Device fault"},                  // fails, reading nothing
      {"|cat >/dev/null; exit 3", "Device fault"},  // reads all, then fails
      {"|no-such-kesta-command", "Device fault"},
  };
  for (const CommandCase& c : kTestCases) {
    SCOPED_TRACE(c.printer);
    EXPECT_EQ(Print(c.printer), c.error);
  }
}

// The job arrives whole and unchanged on the command's standard input, a long one too.
TEST_F(PrintCommandTest, CommandGetsTheJobOnItsStandardInput) {
  std::string long_job;
  for (int i = 0; i < 20000; ++i) long_job += "LINE " + std::to_string(i) + "\r\n";
  for (std::string_view job : {kJob, std::string_view(long_job)}) {
    EXPECT_SCREEN_EQ(Print("|cat > page.txt", job), "");
    EXPECT_SCREEN_EQ(Read("page.txt"), job);
  }
}

struct LimitCase {
  const char* name;
  const char* command;  // writes its process id to the file PID first
  milliseconds takes;   // the limit, and the grace when SIGTERM does not end it
};

// A command still running at the limit is ended, SIGTERM first and SIGKILL after the
// grace, and is a "Device timeout"; the next job prints as usual.
TEST_F(PrintCommandTest, CommandPastTheLimitIsEndedAndIsADeviceTimeout) {
  const milliseconds kSlack(3000);  // for a busy machine
  const LimitCase kTestCases[] = {
      {"ends at SIGTERM", "|echo $$ > PID; exec sleep 30", milliseconds(300)},
      {"ignores SIGTERM", "|echo $$ > PID; trap '' TERM; exec sleep 30", milliseconds(600)},
      {"has read the job", "|echo $$ > PID; cat >/dev/null; exec sleep 30", milliseconds(300)},
  };
  for (const LimitCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Print(c.command), "Device timeout");
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, c.takes);
    EXPECT_LT(took, c.takes + kSlack);
    pid_t pid = std::stoi(Read("PID"));
    EXPECT_EQ(::kill(pid, 0), -1) << "the command still runs";
    EXPECT_EQ(errno, ESRCH) << "the command was not waited for";

    EXPECT_SCREEN_EQ(Print("|cat > page.txt"), "");
    EXPECT_SCREEN_EQ(Read("page.txt"), kJob);
  }
}

// The program's close-on-exec descriptors, such as the lock on its working directory,
// stay out of the command; the job file is its standard input only.
TEST_F(PrintCommandTest, CommandGetsNoCloseOnExecDescriptor) {
  UniqueFd lock(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(lock.valid());
  std::string fd = std::to_string(lock.get());
  EXPECT_EQ(Print("|cat >/dev/null; test -e /dev/fd/0; test ! -e /dev/fd/" + fd), "");
  // The test itself can tell: the descriptor is there without close-on-exec.
  UniqueFd inherited(::dup(lock.get()));
  std::string inherited_fd = std::to_string(inherited.get());
  EXPECT_EQ(Print("|cat >/dev/null; test ! -e /dev/fd/" + inherited_fd), "Device fault");
}

// SIGINT blocked in the program (as around its reads) and SIGPIPE ignored (as the
// program has it) are back at their defaults in the command: the break key ends it.
TEST_F(PrintCommandTest, CommandTakesTheBreakKeyAndBrokenPipes) {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigset_t before;
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &interrupt, &before), 0);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction old_pipe;
  ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &old_pipe), 0);
  for (const char* name : {"INT", "PIPE"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Print(std::string("|cat >/dev/null; kill -") + name + " $$; exit 0"), "Device fault");
  }
  // The shell clears the signal mask itself; a program started directly shows its own.
  EXPECT_EQ(PrintToProgram("/usr/bin/awk",
                           {"awk", "/^SigBlk:/ { blocked = $2 !~ /^0+$/ } END { exit blocked }",
                            "/proc/self/status", "-"},
                           kJob, settings_),
            "");
  ::sigaction(SIGPIPE, &old_pipe, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// A break key pressed as the printing began, before the command was started, ends the
// job without it; one pressed while it was being started is passed on to it.
TEST_F(PrintCommandTest, BreakKeyPressedBeforeTheCommandRunsEndsTheJob) {
  settings_.command_limit = std::chrono::seconds(5);
  settings_.break_pressed = [] { return true; };
  EXPECT_EQ(Print("|cat >/dev/null; touch RAN"), "Device fault");
  EXPECT_FALSE(fs::exists(dir_ / "RAN"));

  static int looks;  // the break key comes after the first look
  looks = 0;
  settings_.break_pressed = [] { return ++looks > 1; };
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PrintToProgram("/bin/sleep", {"sleep", "10"}, kJob, settings_), "Device fault");
  EXPECT_LT(std::chrono::steady_clock::now() - start, settings_.command_limit);
}

// pdf:DIR hands the job to kesta-pdf beside the running program, DIR as it is; an empty
// DIR is the working directory.
TEST_F(PrintCommandTest, PdfPrinterWritesNumberedFilesIntoItsDirectory) {
  if (std::string(KESTA_PDF_FILTER).empty()) GTEST_SKIP() << "kesta-pdf is not built";
  EXPECT_EQ(Print("pdf:"), "");
  EXPECT_EQ(Print("pdf:a $HOME b"), "");
  EXPECT_EQ(Print("pdf:a $HOME b"), "");
  EXPECT_TRUE(fs::is_regular_file(dir_ / "KESTA-0001.pdf"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "a $HOME b" / "KESTA-0001.pdf"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "a $HOME b" / "KESTA-0002.pdf"));
  EXPECT_TRUE(Read("KESTA-0001.pdf").starts_with("%PDF-"));
}

// A program is started directly with its arguments, blanks and all, and must read the
// whole job as a command must.
TEST_F(PrintCommandTest, ProgramGetsItsArgumentsAsTheyAre) {
  EXPECT_EQ(PrintToProgram("/usr/bin/tee", {"tee", "a $HOME b"}, kJob, settings_), "");
  EXPECT_EQ(Read("a $HOME b"), kJob);
  EXPECT_EQ(PrintToProgram("/bin/true", {"true"}, kJob, settings_), "Device fault");
  EXPECT_EQ(PrintToProgram("/no/such/kesta/program", {"program"}, kJob, settings_), "Device fault");
}

}  // namespace
}  // namespace kesta
