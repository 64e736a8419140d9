// One copy of KESTA per working directory: a copy started while another runs there
// refuses at once and touches nothing, whichever program either copy is and wherever the
// running session is; the lock holds across every hand-over and never stays with a print
// command.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"
#include "tests/fault_support.h"
#include "tests/pty_harness.h"

namespace kesta::faults {
namespace {

using e2e::kMainMenuPrompt;
using e2e::kModuleOptionsPrompt;
using e2e::RunOptions;
using e2e::RunResult;
using e2e::WorkDir;
using module::FileSet;
using pty::Terminal;

// A regular session in current versus proposed mode with a saved analysis: the main
// program opens at its menu.
void StoreRegularSession(const WorkDir& dir) {
  ControlRecord record;
  record.request_code = 2;
  record.module_mode = kCurrentVersusProposedMode;
  record.run_mode = kRegularMode;
  record.resume_code = 3;
  StoreRecord(dir, record);
  StoreData(dir, FileSet::kSaved, SmallAnalysis());
}

// Whether some process holds an flock on `dir` (as /proc/locks lists it).
bool Locked(const WorkDir& dir) {
  struct stat status;
  if (::stat(dir.path().c_str(), &status) != 0) return false;
  const std::string inode = std::string(":").append(std::to_string(status.st_ino)).append(" ");
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string Refusal(const std::string& name) {
  return name + ": KESTA is already running in this directory\n";
}

struct Step {
  std::string prompt;  // waited for first; empty: the prompt reached by the step before
  std::string keys;
};

::testing::AssertionResult Perform(Terminal& terminal, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (!terminal.WaitFor(step.prompt)) {
      return ::testing::AssertionFailure() << "no prompt \"" << step.prompt << "\" on\n"
                                           << terminal.Screen();
    }
    terminal.Type(step.keys);
  }
  return ::testing::AssertionSuccess();
}

// Where a running session waits while second copies are started.
struct RunningCase {
  const char* name;
  bool module_first;           // the session was started as TAVORINM
  std::vector<Step> to_wait;   // from the start to the prompt it waits at
  std::vector<Step> to_leave;  // from there to the end of the session
};

TEST(OneCopyTest, SecondCopyRefusesAtOnceAndTouchesNothing) {
  const Step kLeaveModule = {"", "3\r"};
  const Step kExitMain = {kMainMenuPrompt, "5\r"};
  const RunningCase kTestCases[] = {
      {"main program at its menu", false, {{kMainMenuPrompt, ""}}, {{"", "5\r"}}},
      {"module started by the main program",
       false,
       {{kMainMenuPrompt, "2\r"}, {kModuleOptionsPrompt, ""}},
       {kLeaveModule, kExitMain}},
      {"main program after the module handed back",
       false,
       {{kMainMenuPrompt, "2\r"}, {kModuleOptionsPrompt, "3\r"}, {kMainMenuPrompt, ""}},
       {{"", "5\r"}}},
      {"module started alone", true, {{kModuleOptionsPrompt, ""}}, {kLeaveModule, kExitMain}},
  };
  for (const RunningCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    StoreRegularSession(dir);
    pty::TerminalOptions options;
    options.directory = dir.path();
    options.env = {{"KESTA_PRINTER", dir.PathOf("PRINTER.TXT")}};
    Terminal first(c.module_first ? e2e::ModuleProgram() : e2e::MainProgram(), options);
    ASSERT_TRUE(Perform(first, c.to_wait));
    const auto before = dir.Snapshot();
    for (const auto& [name, program] :
         {std::pair{"TAVORIN", e2e::MainProgram()}, std::pair{"TAVORINM", e2e::ModuleProgram()}}) {
      RunResult second = e2e::Run(program, dir, {"", "5", "5"});
      EXPECT_EQ(second.status, 1) << name;
      EXPECT_EQ(second.output, "") << name;
      EXPECT_EQ(second.errors, Refusal(name));
      EXPECT_EQ(dir.Snapshot(), before) << name;
      // The command line is answered before the lock is asked for.
      for (const char* arg : {"--help", "--version"}) {
        RunResult asked =
            e2e::Run(program, dir, {}, {.env = {}, .uid = -1, .seconds = 20, .args = {arg}});
        EXPECT_EQ(asked.status, 0) << name << " " << arg;
        EXPECT_EQ(asked.errors, "") << name << " " << arg;
      }
    }
    ASSERT_TRUE(Perform(first, c.to_leave));
    EXPECT_EQ(first.WaitForExit(), 0) << first.Screen();
    // The session has ended: the next copy runs.
    RunResult next = e2e::Run(e2e::MainProgram(), dir, {"", "5"});
    EXPECT_EQ(next.status, 0) << next.errors;
    EXPECT_EQ(next.errors, "");
  }
}

// Copies started over and over while a session hands over between the programs again
// and again: not one gets in. A lock given up at the hand-over and taken again by the
// program started would leave a moment in which one could.
TEST(OneCopyTest, NoCopyGetsInWhileTheSessionHandsOver) {
  WorkDir dir;
  StoreRegularSession(dir);
  std::vector<std::string> answers;
  for (int round = 0; round < 60; ++round) {
    answers.push_back("2");  // to the module
    answers.push_back("3");  // back to the main menu
  }
  answers.push_back("5");
  const pid_t session = ::fork();
  if (session == 0) {
    RunResult result = e2e::Run(e2e::MainProgram(), dir, answers);
    ::_exit(result.status);
  }
  // The race starts once the session holds the lock.
  for (int tries = 0; tries < 2000 && !Locked(dir); ++tries) ::usleep(1000);
  int session_status = -1;
  auto session_ended = [&] {
    int status = 0;
    if (session_status < 0 && ::waitpid(session, &status, WNOHANG) == session) {
      session_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return session_status >= 0;
  };
  // The status of each copy started while the session had not been seen to end.
  std::vector<int> copies;
  while (!session_ended() && copies.size() < 2000) {
    const bool main_program = copies.size() % 2 == 0;
    copies.push_back(
        e2e::Run(main_program ? e2e::MainProgram() : e2e::ModuleProgram(), dir, {}).status);
  }
  if (!session_ended()) {
    ::kill(session, SIGKILL);
    ::waitpid(session, nullptr, 0);
  }
  EXPECT_EQ(session_status, 0) << "a copy got in and the session's next program refused";
  // The last copies may have started after the session's last program had ended; every
  // copy before the last one that refused ran beside the session.
  const auto last_refusal = std::find(copies.rbegin(), copies.rend(), 1).base();
  EXPECT_EQ(std::count(copies.begin(), last_refusal, 1), last_refusal - copies.begin());
  EXPECT_GE(last_refusal - copies.begin(), 10) << "the session ended before the race began";
}

// A print command that leaves a child running after it: the child holds no descriptor
// of the working directory, and the next copy starts once the session has ended.
TEST(OneCopyTest, PrintCommandKeepsNoLockBehind) {
  WorkDir dir;
  StoreRegularSession(dir);
  const std::string pid_file = dir.PathOf("BACKGROUND.PID");
  RunOptions options;
  options.env = {{"KESTA_PRINTER", "|cat > " + dir.PathOf("PAGE.TXT") +
                                       "; sleep 60 2>/dev/null & echo $! > " + pid_file}};
  // The module: the illustration printed, then option 5 hands back to the main program,
  // which exits.
  RunResult session = e2e::Run(e2e::ModuleProgram(), dir, {"", "", "5", "5"}, options);
  EXPECT_EQ(session.status, 0) << session.output << session.errors;
  EXPECT_FALSE(e2e::PrinterLines(dir.Read("PAGE.TXT")).empty());
  const Bytes pid_text = dir.Read("BACKGROUND.PID");
  const pid_t background = std::atoi(std::string(pid_text.begin(), pid_text.end()).c_str());
  ASSERT_GT(background, 0);
  ASSERT_EQ(::kill(background, 0), 0) << "the print command's child has ended already";

  std::vector<std::string> held;
  const std::string fds = "/proc/" + std::to_string(background) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(fds)) {
    std::error_code error;
    auto target = std::filesystem::read_symlink(entry.path(), error);
    if (!error && target == dir.path()) held.push_back(entry.path().string());
  }
  RunResult next = e2e::Run(e2e::MainProgram(), dir, {"", "5"});
  ::kill(background, SIGTERM);
  EXPECT_EQ(held, std::vector<std::string>{});
  EXPECT_EQ(next.status, 0) << next.errors;
  EXPECT_EQ(next.errors, "");
}

}  // namespace
}  // namespace kesta::faults
