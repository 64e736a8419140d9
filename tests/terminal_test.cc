// The console on a real terminal and through pipes: line editing, the break key, the
// end of input, the terminal mode left behind, and the command line of both programs.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"
#include "tests/pty_harness.h"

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
  EXPECT_EQ(terminal.Screen(), std::string(kTitle) +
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
  EXPECT_EQ(terminal.Screen(), std::string(kTitle) +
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
  EXPECT_EQ(terminal.Screen(), std::string(kTitle) +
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
  EXPECT_EQ(terminal.Screen(), std::string(kTitle) +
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
  EXPECT_EQ(terminal.Screen(), std::string(kTitle) +
                                   "Number:  7\n"
                                   "Number was      7.00\n"
                                   "Text:\n");
  ExpectLineMode(terminal);
}

// The terminal goes back to line mode when the program is ended by a signal while the
// key wait has it in single-key mode.
TEST(TerminalTest, SignalsDuringTheKeyWaitRestoreTheTerminal) {
  for (int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    Terminal terminal(Probe());
    ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
    terminal.SendBreak();
    ASSERT_TRUE(terminal.WaitFor("Hit any key to return to system")) << terminal.output();
    ASSERT_TRUE(terminal.WaitForCanonical(false));
    terminal.Signal(signal_number);
    EXPECT_EQ(terminal.WaitForExit(), 128 + signal_number);
    ExpectLineMode(terminal);
  }
}

TEST(TerminalTest, DumbTerminalClearsWithAFormFeed) {
  pty::TerminalOptions options;
  options.env = {{"TERM", "dumb"}};
  Terminal terminal(Probe(), options);
  ASSERT_TRUE(terminal.WaitFor("Number:  ")) << terminal.output();
  terminal.SendEndOfInput();
  EXPECT_EQ(terminal.WaitForExit(), 3);
  EXPECT_EQ(terminal.output().substr(0, 20), "\fKESTA CONSOLE PROBE");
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

// Standard input is read one byte at a time: what the program has not asked for is still
// there for whoever reads next (the other program, after a hand-over).
TEST(PipeTest, NothingIsReadAhead) {
  e2e::WorkDir dir;
  e2e::RunOptions options;
  options.args = {"-c", Probe() + " && cat"};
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
