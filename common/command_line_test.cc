/*
 * Drives AnswerCommandLine through a table of argument lists and checks the status, the standard
 * output and the whole standard error. The loop rebuilds the expected errors from each row's first
 * fault line, the program name and the Try line. A second test checks that an empty list or a lone
 * "--" leaves start_screens set and prints nothing.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesta {
namespace {

constexpr char kUsage[] = "Usage: TAVORIN\n";
constexpr char kTry[] = "Try 'TAVORIN --help' for more information.\n";

struct CommandLineCase {
  std::vector<std::string> args;
  int status;
  const char* output;
  const char* fault;  // the first line on standard error, without the program name
};

// The options act in the order given, skipping operands as GNU tools do; the first of
// --help, --version or a bad option decides. Operands are faults only after all options.
TEST(CommandLineTest, AnswersInTheWordingOfGnuTools) {
  const CommandLineCase kTestCases[] = {
      {{"--help"}, 0, kUsage, ""},
      {{"--h"}, 0, kUsage, ""},
      {{"--version"}, 0, "KESTA 3.0\n", ""},
      {{"--vers"}, 0, "KESTA 3.0\n", ""},
      {{"--bogus"}, 2, "", "unrecognized option '--bogus'"},
      {{"--bogus=1"}, 2, "", "unrecognized option '--bogus=1'"},
      {{"--versionx"}, 2, "", "unrecognized option '--versionx'"},
      {{"--he=x"}, 2, "", "option '--help' doesn't allow an argument"},
      {{"--=x"}, 2, "", "option '--=x' is ambiguous; possibilities: '--help' '--version'"},
      {{"-V"}, 2, "", "invalid option -- 'V'"},
      {{"-hV"}, 2, "", "invalid option -- 'h'"},
      {{"extra"}, 2, "", "extra operand 'extra'"},
      {{"-"}, 2, "", "extra operand '-'"},
      {{"--", "--help"}, 2, "", "extra operand '--help'"},
      {{"one", "two"}, 2, "", "extra operand 'one'"},
      {{"extra", "--help"}, 0, kUsage, ""},
      {{"--help", "--bogus"}, 0, kUsage, ""},
      {{"--version", "--help"}, 0, "KESTA 3.0\n", ""},
      {{"--bogus", "--help"}, 2, "", "unrecognized option '--bogus'"},
      {{"extra", "-V"}, 2, "", "invalid option -- 'V'"},
  };
  for (const CommandLineCase& c : kTestCases) {
    // The trace shows each case as the command a user would type, e.g. "TAVORIN --he=x".
    std::string args;
    for (const std::string& arg : c.args) args += " " + arg;
    SCOPED_TRACE("TAVORIN" + args);
    CommandLineAnswer answer = AnswerCommandLine(c.args, "TAVORIN", kUsage);
    // Every row answers at once, with output or a fault, so none of them starts the screens.
    EXPECT_FALSE(answer.start_screens);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.output, c.output);
    // An empty fault means nothing on standard error; otherwise the expected text is "TAVORIN: ",
    // the fault, a line end and kTry.
    EXPECT_EQ(answer.errors, *c.fault ? "TAVORIN: " + std::string(c.fault) + "\n" + kTry : "");
  }
}

TEST(CommandLineTest, NoArgumentsOrOnlyTheEndOfOptionsStartTheScreens) {
  // The braced list is an initializer_list of two vectors, so the loop runs once for each.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--"}}) {
    CommandLineAnswer answer = AnswerCommandLine(args, "TAVORINM", kUsage);
    EXPECT_TRUE(answer.start_screens);
    EXPECT_EQ(answer.output + answer.errors, "");
  }
}

}  // namespace
}  // namespace kesta
