// The console on a real terminal and through pipes: line editing, the break key, the
// end of input, the terminal mode left behind, and the command line of both programs.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e_harness.h"
#include "tests/piped_child.h"
#include "tests/pty_harness.h"
#include "tests/screen_match.h"

namespace kesta {
namespace {

using pty::Terminal;

constexpr char kTitle[] = "KESTA CONSOLE PROBE\n";

std::string Probe() { return e2e::ConsoleProbe(); }

// Canonical mode with echo: what a shell expects to find when the program is gone.
void ExpectLineMode(const Terminal& terminal) {
  struct termios mode = terminal.Mode();
  EXPECT_NE(mode.c_lflag & ICANON, 0u) << "terminal left out of canonical mode";
  EXPECT_NE(mode.c_lflag & ECHO, 0u) << "terminal left without echo";
}

TEST(TerminalTest, BackspaceCorrectsAnAnswerBeforeReturn) {
  Terminal terminal(Probe());
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.Type("129\x7f\x7f");
  terminal.Type("5\r");
  ASSERT_TRUE(terminal.WaitFor("Text:  ")) << terminal.output();
  terminal.Type(" zx\x7f \r");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  // Each answer appears once, as corrected: the terminal echoes, the program does not.
  EXPECT_SCREEN_EQ(terminal.Screen(), std::string(kTitle) +
                                          "Number:  15\n"
                                          "Number was     15.00\n"
                                          "Text:   z\n"
                                          "Text was \"z\"\n");
  EXPECT_EQ(terminal.output().find("\f"), std::string::npos) << "form feed on a terminal";
  ExpectLineMode(terminal);
}

TEST(TerminalTest, WrongAnswerIsRedoneOnTheTerminal) {
  Terminal terminal(Probe());
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.Type("1,000\r");
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.Type("\r");
  ASSERT_TRUE(terminal.WaitFor("Text:  ")) << terminal.output();
  terminal.Type("z,z\r");
  ASSERT_TRUE(terminal.WaitFor("Text:  ")) << terminal.output();
  terminal.Type("\r");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_SCREEN_EQ(terminal.Screen(), std::string(kTitle) +
                                          "Number:  1,000\n"
                                          "Redo from start\n"
                                          "Number:\n"
                                          "Number was      0.00\n"
                                          "Text:  z,z\n"
                                          "Redo from start\n"
                                          "Text:\n"
                                          "Text was \"\"\n");
}

TEST(TerminalTest, BreakAtAPromptWaitsForOneKey) {
  Terminal terminal(Probe());
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.Type("12");
  ASSERT_TRUE(terminal.WaitFor("12"));
  terminal.SendBreak();
  ASSERT_TRUE(terminal.WaitFor("Hit any key to return to system")) << terminal.output();
  // The key is taken without Return and without echo.
  ASSERT_TRUE(terminal.WaitForCanonical(false));
  EXPECT_EQ(terminal.Mode().c_lflag & ECHO, 0u);
  EXPECT_EQ(terminal.WaitForExit(1), -1) << "ended before the key";
  terminal.Type("x");
  EXPECT_EQ(terminal.WaitForExit(), 130);
  EXPECT_SCREEN_EQ(terminal.Screen(), std::string(kTitle) +
                                          "Number:  12^C\n"
                                          "*Break*\n"
                                          "Hit any key to return to system\n");
  ExpectLineMode(terminal);
}

TEST(TerminalTest, BreakDuringTheKeyWaitEndsIt) {
  Terminal terminal(Probe());
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.SendBreak();
  ASSERT_TRUE(terminal.WaitFor("Hit any key to return to system")) << terminal.output();
  ASSERT_TRUE(terminal.WaitForCanonical(false));
  terminal.SendBreak();
  EXPECT_EQ(terminal.WaitForExit(), 130);
  EXPECT_SCREEN_EQ(terminal.Screen(), std::string(kTitle) +
                                          "Number:  ^C\n"
                                          "*Break*\n"
                                          "Hit any key to return to system\n");
  ExpectLineMode(terminal);
}

TEST(TerminalTest, EndOfInputAtAPromptEndsAtOnce) {
  Terminal terminal(Probe());
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.Type("7\r");
  ASSERT_TRUE(terminal.WaitFor("Text:  ")) << terminal.output();
  terminal.SendEndOfInput();
  EXPECT_EQ(terminal.WaitForExit(), 3);
  EXPECT_SCREEN_EQ(terminal.Screen(), std::string(kTitle) +
                                          "Number:  7\n"
                                          "Number was      7.00\n"
                                          "Text:\n");
  ExpectLineMode(terminal);
}

// The terminal goes back to line mode when the program is ended by a signal while the
// key wait has it in single-key mode.
TEST(TerminalTest, SignalsDuringTheKeyWaitRestoreTheTerminal) {
  e2e::WorkDir dir;  // where a core dump of SIGQUIT would land
  for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    Terminal terminal(Probe(), {.directory = dir.path(), .args = {}, .env = {}});
    ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
    terminal.SendBreak();
    ASSERT_TRUE(terminal.WaitFor("Hit any key to return to system")) << terminal.output();
    ASSERT_TRUE(terminal.WaitForCanonical(false));
    terminal.Signal(signal_number);
    EXPECT_EQ(terminal.WaitForExit(), 128 + signal_number);
    ExpectLineMode(terminal);
  }
}

// Started straight under the harness, the program is in an orphaned process group: the
// stop that Ctrl-Z asks for is discarded, and the wait must go on in single-key mode.
TEST(TerminalTest, StopKeyThatCannotStopLeavesTheKeyWaitAsItWas) {
  Terminal terminal(Probe());
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.SendBreak();
  ASSERT_TRUE(terminal.WaitFor("Hit any key to return to system")) << terminal.output();
  ASSERT_TRUE(terminal.WaitForCanonical(false));
  terminal.Type("\x1a");  // Ctrl-Z
  // Time for the program to take the signal; the mode it then leaves is what counts.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(terminal.Mode().c_lflag & ICANON, 0u) << "the wait went on in line mode";
  EXPECT_EQ(terminal.Mode().c_lflag & ECHO, 0u);
  terminal.Type("x");  // no Return
  EXPECT_EQ(terminal.WaitForExit(5), 130);
  ExpectLineMode(terminal);
}

// An interactive shell with job control in the pseudo-terminal, the probe started from
// it as its foreground job: the way a user at a terminal runs the programs. (Started
// straight under the harness, the program is in an orphaned process group, where the
// terminal discards Ctrl-Z.) The shell is one that leaves the terminal mode as it finds
// it, so what a program leaves behind is what the user gets.
class ShellSession {
 public:
  ShellSession() : terminal_("/bin/sh", Options(dir_)) {
    EXPECT_TRUE(terminal_.WaitFor(kShellPrompt)) << terminal_.output();
    Command("ulimit -c 0");  // no core dump from the quit key
  }
  ~ShellSession() {
    terminal_.Type("exit\r");
    EXPECT_EQ(terminal_.WaitForExit(), 0);
  }

  Terminal& terminal() { return terminal_; }

  // Types `command` and Return, and waits for the shell's next prompt.
  void Command(const std::string& command) {
    terminal_.Type(command + "\r");
    EXPECT_TRUE(terminal_.WaitFor(kShellPrompt)) << terminal_.output();
  }

  // Starts the probe and brings it to "Hit any key" with the break key.
  void ProbeAtTheKeyWait() {
    terminal_.Type(Probe() + "\r");
    ASSERT_TRUE(terminal_.WaitFor("Number:  ")) << terminal_.output();
    terminal_.SendBreak();
    ASSERT_TRUE(terminal_.WaitFor("Hit any key to return to system")) << terminal_.output();
    ASSERT_TRUE(terminal_.WaitForCanonical(false));
  }

  // The exit status of the last command, as the shell reports it; the command is echoed.
  void ExpectStatus(int status) {
    terminal_.Type("echo \"status:$?:\"\r");
    EXPECT_TRUE(terminal_.WaitFor("echo \"status:$?:\"")) << "typed command not echoed";
    EXPECT_TRUE(terminal_.WaitFor("status:" + std::to_string(status) + ":")) << terminal_.output();
    EXPECT_TRUE(terminal_.WaitFor(kShellPrompt)) << terminal_.output();
  }

 private:
  static constexpr char kShellPrompt[] = "shell> ";

  static pty::TerminalOptions Options(const e2e::WorkDir& dir) {
    return {.directory = dir.path(), .args = {"-i"}, .env = {{"PS1", kShellPrompt}, {"ENV", ""}}};
  }

  e2e::WorkDir dir_;
  Terminal terminal_;
};

// Ctrl-Z at the key wait gives the shell the terminal in line mode; after fg the wait
// goes on in single-key mode, and one key ends it.
TEST(TerminalTest, StopAndContinueDuringTheKeyWait) {
  ShellSession shell;
  shell.ProbeAtTheKeyWait();
  Terminal& terminal = shell.terminal();
  terminal.Type("\x1a");  // Ctrl-Z
  ASSERT_TRUE(terminal.WaitFor("Stopped")) << terminal.output();
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.output();
  ExpectLineMode(terminal);

  terminal.Type("fg\r");
  ASSERT_TRUE(terminal.WaitForCanonical(false)) << "the wait went on in line mode";
  EXPECT_EQ(terminal.Mode().c_lflag & ECHO, 0u);
  terminal.Type("x");  // no Return
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.output();
  ExpectLineMode(terminal);
  shell.ExpectStatus(130);
}

// At a prompt the terminal stays in line mode throughout, and the answer typed after fg
// is taken.
TEST(TerminalTest, StopAndContinueAtAPrompt) {
  ShellSession shell;
  Terminal& terminal = shell.terminal();
  terminal.Type(Probe() + "\r");
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.Type("\x1a");  // Ctrl-Z
  ASSERT_TRUE(terminal.WaitFor("Stopped")) << terminal.output();
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.output();
  terminal.Type("fg\r");
  ASSERT_TRUE(terminal.WaitFor("kesta_console_probe")) << terminal.output();
  terminal.Type("5\r");
  ASSERT_TRUE(terminal.WaitFor("Number was      5.00")) << terminal.output();
  terminal.Type("z\r");
  ASSERT_TRUE(terminal.WaitFor("Text was \"z\"")) << terminal.output();
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.output();
  ExpectLineMode(terminal);
  shell.ExpectStatus(0);
}

// Ctrl-\ at the key wait ends the program by SIGQUIT, the terminal back in line mode: the
// user's next command is echoed.
TEST(TerminalTest, QuitKeyDuringTheKeyWaitRestoresTheTerminal) {
  ShellSession shell;
  shell.ProbeAtTheKeyWait();
  Terminal& terminal = shell.terminal();
  terminal.Type("\x1c");  // Ctrl-\ (the quit key)
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.output();
  ExpectLineMode(terminal);
  shell.ExpectStatus(128 + SIGQUIT);
}

// Lines typed ahead stay for whoever reads next, as they do from a pipe: a terminal in line
// mode hands the program one line per read, and one out of line mode (stty -icanon) is
// read a byte at a time like a pipe.
TEST(TerminalTest, LinesTypedAheadWaitForWhoeverReadsNext) {
  for (const char* mode : {"", "stty -icanon && "}) {
    SCOPED_TRACE(mode);
    pty::TerminalOptions options;
    options.args = {"-c", mode + Probe() + " && head -n 1"};
    Terminal terminal("/bin/sh", options);
    ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
    terminal.Type("4\rz\rleft for the next\r");
    EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.output();
    const std::string& output = terminal.output();
    EXPECT_NE(output.find("Number was      4.00"), std::string::npos) << output;
    EXPECT_NE(output.find("Text was \"z\""), std::string::npos) << output;
    // Once as the terminal echoed it, once as head read it.
    size_t first = output.find("left for the next");
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_NE(output.find("left for the next", first + 1), std::string::npos) << output;
  }
}

TEST(TerminalTest, DumbTerminalClearsWithAFormFeed) {
  pty::TerminalOptions options;
  options.env = {{"TERM", "dumb"}};
  Terminal terminal(Probe(), options);
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.SendEndOfInput();
  EXPECT_EQ(terminal.WaitForExit(), 3);
  EXPECT_SCREEN_EQ(terminal.output().substr(0, 20), "\fKESTA CONSOLE PROBE");
  EXPECT_EQ(terminal.output().find('\x1b'), std::string::npos);
}

// Through pipes the program echoes each answer, so the transcript reads as the screen.
TEST(PipeTest, AnswersAreEchoedAndEndOfInputEndsTheProgram) {
  struct PipeCase {
    std::vector<std::string> answers;
    int status;
    std::string output;
  };
  const PipeCase kTestCases[] = {
      {{}, 3, std::string("\f") + kTitle + "Number:  \n"},
      {{"12abc", "15", " z "},
       0,
       std::string("\f") + kTitle +
           "Number:  12abc\n"
           "Redo from start\n"
           "Number:  15\n"
           "Number was     15.00\n"
           "Text:   z \n"
           "Text was \"z\"\n"},
      {{"1e39"}, 3, std::string("\f") + kTitle + "Number:  1e39\nRedo from start\nNumber:  \n"},
      {{"-2.5"}, 3, std::string("\f") + kTitle + "Number:  -2.5\nNumber was     -2.50\nText:  \n"},
      // Control characters are echoed in caret form (a tab as it is); the program still
      // reads them: the probe shows the text it got raw.
      {{"\x1b]0;owned\x07", "\t5", "\x1b[2Jz\x7f"},
       0,
       std::string("\f") + kTitle +
           "Number:  ^[]0;owned^G\n"
           "Redo from start\n"
           "Number:  \t5\n"
           "Number was      5.00\n"
           "Text:  ^[[2Jz^?\n"
           "Text was \"\x1b[2Jz\x7f\"\n"},
  };
  for (const PipeCase& c : kTestCases) {
    e2e::WorkDir dir;
    e2e::RunResult result =
        e2e::Run(Probe(), dir, c.answers, {.env = {}, .uid = -1, .seconds = 20, .args = {}});
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.errors, "");
  }
}

// Standard input is never read past the line asked for: what the program has not asked for
// is still there for whoever reads next (the other program, after a hand-over), whether
// the answers wait in a file or in a pipe.
TEST(PipeTest, NothingIsReadAhead) {
  for (bool through_pipe : {false, true}) {
    SCOPED_TRACE(through_pipe ? "pipe" : "file");
    e2e::WorkDir dir;
    e2e::RunOptions options;
    options.args = {"-c", Probe() + " && cat"};
    options.input_through_pipe = through_pipe;
    e2e::RunResult result =
        e2e::Run("/bin/sh", dir, {"4", "z", "left for the next", "and more"}, options);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, std::string("\f") + kTitle +
                                 "Number:  4\n"
                                 "Number was      4.00\n"
                                 "Text:  z\n"
                                 "Text was \"z\"\n"
                                 "left for the next\n"
                                 "and more\n");
  }
}

struct BreakRun {
  int status = -1;
  std::string output;
};

// Runs the console probe with its input on a pipe. At the number prompt it writes
// `answer` into the pipe and presses the break key straight after, so the break meets
// the program while it reads input that is already there; at the key wait it sends one
// key.
BreakRun BreakWhileAnswering(const std::string& answer) {
  e2e::PipedChild child(Probe());
  bool answered = false;
  bool key_sent = false;
  BreakRun run;
  run.output = child.ReadToEnd([&](const std::string& output) {
    if (!answered && output.ends_with("Number:  ")) {
      child.Send(answer);
      ::kill(child.pid(), SIGINT);
      answered = true;
    }
    if (!key_sent && output.ends_with("Hit any key to return to system")) {
      child.Send("x");
      key_sent = true;
    }
  });
  run.status = child.Finish();
  return run;
}

// However the break and the answer meet, the break is taken: at the prompt that was
// reading, or at the next one once that line was complete; never left waiting.
TEST(PipeTest, BreakWhileAnswersWaitIsNeverLost) {
  const std::string at_number = std::string("\f") + kTitle + "Number:  \n*Break*\n";
  const std::string at_text =
      std::string("\f") + kTitle + "Number:  4\nNumber was      4.00\nText:  \n*Break*\n";
  // One line each: were there a second, a late break could rightly find the probe ended.
  for (const char* answer : {"4\n", "4444444444444444\n"}) {
    for (int round = 0; round < 10; ++round) {
      SCOPED_TRACE(std::string(answer) + " round " + std::to_string(round));
      BreakRun run = BreakWhileAnswering(answer);
      EXPECT_EQ(run.status, 130) << run.output;
      EXPECT_TRUE(run.output.ends_with("*Break*\nHit any key to return to system\n")) << run.output;
      if (std::string(answer).size() == 2) {
        EXPECT_TRUE(run.output.starts_with(at_number) || run.output.starts_with(at_text))
            << run.output;
      }
    }
  }
}

struct CommandLineCase {
  std::vector<std::string> args;
  int status;
  bool usage;          // standard output is the --help text
  const char* output;  // else the exact standard output
  const char* fault;   // the line naming a fault on standard error, after "NAME: "
};

// The --help text is read on a terminal of 80 columns: each line must fit in 79.
void ExpectHelpFitsAndTellsThePrinter(const std::string& usage, const std::string& name) {
  EXPECT_TRUE(usage.starts_with(name + " - ")) << usage;
  EXPECT_NE(usage.find("\nUsage: " + name), std::string::npos) << usage;
  size_t start = 0;
  for (size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  }
  EXPECT_EQ(start, usage.size()) << "last line without a newline";
  std::string flowing = usage;
  std::replace(flowing.begin(), flowing.end(), '\n', ' ');
  EXPECT_NE(flowing.find("KESTA_PRINTER"), std::string::npos) << usage;
  EXPECT_NE(flowing.find("unset or empty"), std::string::npos) << usage;
}

TEST(CommandLineTest, HelpVersionAndBadArguments) {
  const CommandLineCase kTestCases[] = {
      {{"--help"}, 0, true, "", ""},
      {{"--version"}, 0, false, "KESTA 3.0\n", ""},
      {{"--vers"}, 0, false, "KESTA 3.0\n", ""},
      {{"--help", "extra"}, 0, true, "", ""},
      {{"--bogus"}, 2, false, "", "unrecognized option '--bogus'"},
      {{"-V"}, 2, false, "", "invalid option -- 'V'"},
      {{"extra"}, 2, false, "", "extra operand 'extra'"},
      {{"--version=1"}, 2, false, "", "option '--version' doesn't allow an argument"},
  };
  for (const std::string& program :
       {e2e::MainProgram(), e2e::ModuleProgram(), e2e::ConsoleProbe()}) {
    // Messages name the program plainly, however it was started.
    std::string name = program.substr(program.rfind('/') + 1);
    e2e::WorkDir dir;
    e2e::RunOptions help_options;
    help_options.args = {"--help"};
    std::string usage = e2e::Run(program, dir, {}, help_options).output;
    ExpectHelpFitsAndTellsThePrinter(usage, name);
    for (const CommandLineCase& c : kTestCases) {
      SCOPED_TRACE(program + " " + c.args[0]);
      e2e::RunOptions options;
      options.args = c.args;
      e2e::RunResult result = e2e::Run(program, dir, {"1", "5", "5"}, options);
      EXPECT_EQ(result.status, c.status);
      EXPECT_EQ(result.output, c.usage ? usage : c.output);
      EXPECT_EQ(result.errors, *c.fault ? name + ": " + c.fault + "\nTry '" + name +
                                              " --help' for more information.\n"
                                        : "");
    }
    // Nothing was started: no control record, no data file.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{}) << program;
  }
}

}  // namespace
}  // namespace kesta
