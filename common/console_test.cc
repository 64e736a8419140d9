/*
 * Tests Console's prompts and screen output against a FakeIo that supplies queued answers and
 * records what was shown. Each prompt test queues one answer followed by a fallback answer. A
 * refused answer therefore shows up as "Redo from start", a repeated prompt and the fallback value
 * being returned. Other tests check the drawing calls and a printer failure that waits for Return
 * instead of ending. The last test checks how RunAndReport turns a program body's outcome or
 * exception into screen text, an exit status, key waits and a hand-over.
 */
#include "common/console.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "common/program_end.h"
#include "common/program_runner.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta {
namespace {

constexpr std::string_view kPrompt = "Amount:  ";

// Three hundred digits are past the 255-character limit and also past the float range, so this
// answer is refused on both counts.
const std::string kLongDigits(300, '1');
// 255 characters are still an answer; one more is not, blanks or not.
const std::string kLongestAnswer = "1" + std::string(254, ' ');
// Trimmed, both this and kLongestAnswer would read as 1, so only their length (255 against 256)
// decides between them.
const std::string kTooLongAnswer = std::string(255, ' ') + "1";

// One answer and whether NumberPrompt takes it on the first asking.
struct NumberCase {
  std::string answer;
  bool accepted;
  float value;  // when accepted
};

// A wrong answer is echoed, "Redo from start" follows on the next line, and the prompt
// is asked again; the second answer 7 then ends the prompt.
TEST(ConsoleTest, NumberPromptTakesOnlyNumbers) {
  // Accepted are blank answers (read as 0), signs, exponents, a leading or trailing dot and
  // surrounding blanks. Refused are trailing junk, separators, anything beyond the float range,
  // inf/nan words and hex; FLT_MAX itself still fits.
  const NumberCase kTestCases[] = {
      {"", true, 0},
      {"   ", true, 0},
      {"+3", true, 3},
      {"3e0", true, 3},
      {" 0.3E1 ", true, 3},
      {"-2.5", true, -2.5f},
      {".5", true, 0.5f},
      {"5.", true, 5},
      {"1E+2", true, 100},
      {"12.5e-1", true, 1.25f},
      {"3.4028235e38", true, FLT_MAX},
      {kLongestAnswer, true, 1},
      {"12abc", false, 0},
      {"abc", false, 0},
      {"1,000", false, 0},
      {"1 2", false, 0},
      {"1e39", false, 0},
      {"-1e39", false, 0},
      {"inf", false, 0},
      {"-infinity", false, 0},
      {"nan", false, 0},
      {"0x10", false, 0},
      {"-", false, 0},
      {".", false, 0},
      {"1e", false, 0},
      {"e5", false, 0},
      {"1.2.3", false, 0},
      {"$5", false, 0},
      {kLongDigits, false, 0},
      {kTooLongAnswer, false, 0},
  };
  for (const NumberCase& c : kTestCases) {
    // The fallback 7 is read only when the first answer is refused, so answers_left shows how many
    // times the prompt asked.
    FakeIo io({c.answer, "7"});
    Console console(io);
    float value = console.NumberPrompt(kPrompt);
    // The echo is the prompt, the answer exactly as typed (not trimmed) and the newline of Return.
    std::string screen = std::string(kPrompt) + c.answer + "\n";
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << "answer \"" << c.answer << "\"";
      EXPECT_EQ(io.answers_left(), 1u) << "answer \"" << c.answer << "\"";
    } else {
      EXPECT_EQ(value, 7) << "answer \"" << c.answer << "\"";
      // A refusal appends the message line, the prompt again and the echo of the fallback answer.
      screen += "Redo from start\n" + std::string(kPrompt) + "7\n";
    }
    EXPECT_SCREEN_EQ(io.output(), screen) << "answer \"" << c.answer << "\"";
  }
}

struct TextCase {
  std::string answer;
  bool accepted;
  std::string text;  // when accepted
};

// Surrounding blanks are trimmed but inner ones kept. A comma anywhere refuses the answer, and
// kLongestAnswer trims down to "1".
TEST(ConsoleTest, TextPromptTrimsAndRefusesCommas) {
  const TextCase kTestCases[] = {
      {" z ", true, "z"},
      {"", true, ""},
      {"   ", true, ""},
      {"Z", true, "Z"},
      {"two words", true, "two words"},
      {kLongestAnswer, true, "1"},
      {"z,z", false, ""},
      {",", false, ""},
      {kTooLongAnswer, false, ""},
  };
  for (const TextCase& c : kTestCases) {
    FakeIo io({c.answer, "ok"});
    Console console(io);
    std::string text = console.TextPrompt("Name?  ");
    std::string screen = "Name?  " + c.answer + "\n";
    if (c.accepted) {
      EXPECT_EQ(text, c.text) << "answer \"" << c.answer << "\"";
    } else {
      EXPECT_EQ(text, "ok") << "answer \"" << c.answer << "\"";
      screen += "Redo from start\nName?  ok\n";
    }
    EXPECT_SCREEN_EQ(io.output(), screen) << "answer \"" << c.answer << "\"";
  }
}

// Each refused answer, first a non-number and then one with a comma, gets its own Redo line. The
// empty third answer is accepted as 0, so the queued 9 is never read.
TEST(ConsoleTest, RedoRepeatsUntilAnAnswerFits) {
  FakeIo io({"x", "1,5", "", "9"});
  Console console(io);
  EXPECT_EQ(console.NumberPrompt("Press Return to Continue:.....  "), 0);
  EXPECT_SCREEN_EQ(io.output(),
                   "Press Return to Continue:.....  x\n"
                   "Redo from start\n"
                   "Press Return to Continue:.....  1,5\n"
                   "Redo from start\n"
                   "Press Return to Continue:.....  \n");
  EXPECT_EQ(io.answers_left(), 1u);
}

// With no answers queued each prompt throws EndOfInput; a break armed before a prompt makes that
// prompt throw BreakKey instead.
TEST(ConsoleTest, PromptsEndTheProgramOnEndOfInputAndBreak) {
  FakeIo io;
  Console console(io);
  EXPECT_THROW(console.NumberPrompt(kPrompt), EndOfInput);
  EXPECT_THROW(console.TextPrompt(kPrompt), EndOfInput);
  io.BreakAtNextPrompt();
  EXPECT_THROW(console.NumberPrompt(kPrompt), BreakKey);
  io.BreakAtNextPrompt();
  EXPECT_THROW(console.TextPrompt(kPrompt), BreakKey);
}

// Each Clear begins a new entry in Screens(): the three Clears give three screens, and the last
// two stay empty.
TEST(ConsoleTest, ScreenOperations) {
  FakeIo io;
  Console console(io);
  console.Clear();
  console.Rule(80);
  console.Line("after the rule");
  console.Text("Total ");
  // The picture "  $##,###.##" gives "  $ 1,685.00": the leading blanks and $ are copied, and the
  // unused first digit place becomes a blank.
  console.Number(1685, "  $##,###.##");
  console.Text(" and ");
  // "######.##" for -560 gives "  -560.00": the minus takes a digit place, two places stay blank,
  // and NumberLine ends the line.
  console.NumberLine(-560, "######.##");
  console.Lines({"one", "two"});
  console.BlankLines(2);
  console.Rule(5, '.');
  console.Rule(300, '=');  // longer than a rule is drawn at once
  console.Clear();
  console.Clear();
  EXPECT_SCREEN_EQ(io.Screens(), (std::vector<std::string>{std::string(80, '-') +
                                                               "\n"
                                                               "after the rule\n"
                                                               "Total   $ 1,685.00 and   -560.00\n"
                                                               "one\n"
                                                               "two\n"
                                                               "\n"
                                                               "\n"
                                                               ".....\n" +
                                                               std::string(300, '=') + "\n",
                                                           "", ""}));
}

// A failed print ends the open "Printing ..." line, shows the error text and waits for Return,
// using up the one queued answer. It then returns false instead of throwing.
TEST(ConsoleTest, PrinterErrorIsShownAndNothingEnds) {
  FakeIo io({""});
  io.FailPrinting("Device timeout");
  Console console(io);
  console.Text("Printing ...");
  PrinterPage page;
  page.Line("ILLUSTRATION");
  EXPECT_FALSE(console.SendToPrinter(page));
  EXPECT_SCREEN_EQ(io.output(),
                   "Printing ...\n"
                   "Device timeout\n"
                   "Press Return to Continue:.....  \n");
  EXPECT_EQ(io.answers_left(), 0u);

  io.FailPrinting("");
  // With FailPrinting("") the same page prints, and its lines reach printed().
  EXPECT_TRUE(console.SendToPrinter(page));
  EXPECT_SCREEN_EQ(io.printed(), (std::vector<std::string>{"ILLUSTRATION"}));
}

// How a program ends: the stop message and the exit status, with the same screen text
// the real programs show (the end-to-end and terminal tests see it on the real ones).
struct EndCase {
  const char* name;
  // The program body run by RunAndReport; its returned Outcome or the exception it throws decides
  // how the run ends.
  Outcome (*body)(Console&, FileSystem&);
  bool break_at_prompt;  // the break key instead of the answer "5"
  const char* screen;
  int status;
  // Key waits that FakeIo counted; each case that ends with "Hit any key to return to system"
  // expects exactly one.
  int keys_waited;
  // Whether RunAndReport called the hand-over callback.
  bool started_other;
};

// Answers 5 and exits normally, or throws BreakKey when the break is armed.
Outcome AskOneNumber(Console& c, FileSystem&) {
  c.NumberPrompt("Amount:  ");
  return Outcome::kExit;
}

TEST(ConsoleTest, ProgramEndsShowTheirMessageAndStatus) {
  const EndCase kTestCases[] = {
      {"normal exit", AskOneNumber, false, "Amount:  5\n", kExitNormal, 0, false},
      {"hand-over", [](Console&, FileSystem&) { return Outcome::kStartOtherProgram; }, false, "",
       kExitNormal, 0, true},
      {"fatal error after an answer",
       [](Console& c, FileSystem&) -> Outcome {
         c.NumberPrompt("Amount:  ");
         throw FatalError("Disk full");
       },
       false, "Amount:  5\nDisk full\nHit any key to return to system\n", kExitFatal, 1, false},
      {"fatal error on an open line",
       [](Console& c, FileSystem& files) -> Outcome {
         c.Text("Saving");
         // This read fails with the FailWith text, and "Saving" is ended as a line before the
         // message.
         files.ReadRecord("OPNS.CTR", 27);
         return Outcome::kExit;
       },
       false, "Saving\nPermission denied\nHit any key to return to system\n", kExitFatal, 1, false},
      {"break at a prompt", AskOneNumber, true,
       "Amount:  \n*Break*\nHit any key to return to system\n", kExitBreak, 1, false},
      {"end of input at a prompt",
       [](Console& c, FileSystem&) -> Outcome {
         c.NumberPrompt("Amount:  ");
         // Only one answer is queued, so this prompt meets end of input: its echo is an empty
         // line, and the run shows no message and waits for no key.
         c.TextPrompt("Name:  ");
         return Outcome::kExit;
       },
       false, "Amount:  5\nName:  \n", kExitEndOfInput, 0, false},
  };
  for (const EndCase& c : kTestCases) {
    // Every case gets fresh fakes with the single answer 5. The file system fails with "Permission
    // denied" in the one case that reads a file.
    FakeIo io({"5"});
    if (c.break_at_prompt) io.BreakAtNextPrompt();
    FakeFileSystem files;
    files.FailWith("Permission denied");
    Console console(io);
    bool started_other = false;
    // The returned value is the exit status; the lambda records whether a hand-over to another
    // program was asked for.
    int status = RunAndReport(console, files, c.body, [&] { started_other = true; });
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_SCREEN_EQ(io.output(), c.screen) << c.name;
    EXPECT_EQ(io.keys_waited(), c.keys_waited) << c.name;
    EXPECT_EQ(started_other, c.started_other) << c.name;
  }
}

}  // namespace
}  // namespace kesta
