#ifndef KESTA_TESTS_MAIN_TEST_SUPPORT_H_
#define KESTA_TESTS_MAIN_TEST_SUPPORT_H_

// Shared by the main program's screen tests: a fixture that drives the screens with a
// scripted console and an in-memory working directory, and the expected text of the
// screens that several tests compare whole.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/control_record.h"
#include "common/program_end.h"
#include "main/main_program.h"
#include "main/main_state.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"

namespace kesta::main_program::testing {

inline constexpr char kRegularTitle[] =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - REGULAR MODE";
inline constexpr char kDemonstrationTitle[] =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMONSTRATION MODE";
inline constexpr char kPresentationTitle[] =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMO MODE -AUTOMATIC PRESENTATION";

inline const std::string kRule80(80, '-');

inline constexpr char kOptionPrompt[] = "Type Number of Option Desired, Then Press Return:  ";
inline constexpr char kFirstOptionPrompt[] =
    "Press Return for MAIN OPTION #1 (or Type z and Press Return to STOP):..... ";

// The three forms of main menu option 5.
enum class ExitForm { kRegular, kDemonstration, kPresentation };

// The main menu screen: `marked` is the option shown with ">>>>> " (0 for none), and
// `tail` the prompt line with the echoed answer (and whatever follows on the screen).
inline std::string MainMenuScreen(std::string_view title, int marked, ExitForm exit_form,
                                  std::string_view tail) {
  const char* plain[] = {
      "                   1 = Program Narrative Presentation.",
      "                   2 = INCOME PROTECTION FINANCIAL PLANNER MODULE",
      "                   3 = Main Utilities Options Menu.",
      "                   4 = Customer Service and Order Information/Form.",
  };
  const char* marks[] = {
      "             >>>>> 1 = Program Narrative Presentation.",
      "             >>>>> 2 = INCOME PROTECTION FINANCIAL PLANNER MODULE",
      "             >>>>> 3 = Main Utilities Options Menu.",
      "             >>>>> 4 = Customer Service and Order Information/Form.",
  };
  std::vector<std::string> lines = {
      kRule80, std::string(title), kRule80, "MAIN MENU OF OPTIONS:", "---------------------", ""};
  for (int option = 1; option <= 4; ++option) {
    lines.push_back(option == marked ? marks[option - 1] : plain[option - 1]);
    lines.push_back("");
  }
  switch (exit_form) {
    case ExitForm::kRegular:
      lines.push_back("                   5 = Exit KESTA Program.");
      break;
    case ExitForm::kDemonstration:
      lines.push_back(
          "                   5 = Exit KESTA Demonstration Program. (To Use the Automatic");
      lines.push_back(
          "                            Presentation, you must exit and Restart the Program)");
      break;
    case ExitForm::kPresentation:
      lines.push_back("                   5 = Exit KESTA Demonstration Program.");
      break;
  }
  lines.push_back("");
  lines.push_back(kRule80);
  return JoinLines(lines) + std::string(tail);
}

// `screen` as it stands after a clear screen ("\f" and the text; built this way to keep
// GCC 12 from a false -Wrestrict alarm on "\f" + std::string).
inline std::string AfterClear(const std::string& screen) {
  std::string text(1, '\f');
  text += screen;
  return text;
}

// The intro banner with its distribution notice (the closing notice is not included).
inline std::vector<std::string> BannerLines() {
  return {
      "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
      "*          **     **   *********    *******    *********      ***             *",
      "*          **   **     **          **     **      ***        ** **            *",
      "*          ** **       **          **             ***       **   **           *",
      "*          ****        *******      *******       ***      **     **          *",
      "*          ****        *******            **      ***      *********          *",
      "*          ** **       **                 **      ***      **     **          *",
      "*          **   **     **          **     **      ***      **     **          *",
      "*          **     **   *********    *******       ***      **     **          *",
      "*          **     **   *********    *******       ***      **     **          *",
      "*                                                                             *",
      "*          INCOME PROTECTION (DISABILITY INSURANCE) FINANCIAL PLANNER         *",
      "*                                 Version 3.0                                 *",
      "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
      kRule80,
      "  KESTA is distributed as Shareware. You may copy the program and give it to",
      "  others for their review, provided all of its files are copied unchanged and",
      "  no fee is charged. Continued use after the review requires registration.",
  };
}

// The screen of the exit: the banner without its closing notice, then the closing line.
inline std::string ExitScreen() {
  std::vector<std::string> lines = BannerLines();
  lines.push_back(kRule80);
  lines.push_back(" You may turn off your system. Thank You.");
  return JoinLines(lines);
}

// A record as the main program finds it when it starts.
inline ControlRecord StartRecord(int run_mode, int resume_code, int flag = 0, int step = 0) {
  ControlRecord record;
  record.request_code = 2;
  record.module_mode = 1;
  record.run_mode = run_mode;
  record.resume_code = resume_code;
  record.presentation_flag = flag;
  record.presentation_step = step;
  return record;
}

// One run of the main program's screens: a scripted console and an in-memory working
// directory. The fixture is one; a table of cases makes a fresh one for each case.
struct MainSession {
  MainSession() = default;
  explicit MainSession(std::vector<std::string> answers) : io(std::move(answers)) {}

  FakeIo io;
  Console console{io};
  FakeFileSystem files;
  Main m{console, files};
};

// Drives the main program, or single screens of it, with scripted answers in an
// in-memory working directory.
class MainProgramTest : public ::testing::Test, protected MainSession {
 protected:
  void Store(const ControlRecord& record) {
    RecordWrite(files, record);
    files.writes = 0;
  }
  ControlRecord Stored() { return DecodeControlRecord(files.files[kControlRecordFile]); }
  Bytes StoredBytes() { return files.files[kControlRecordFile]; }

  void Answers(const std::vector<std::string>& answers) {
    for (const std::string& answer : answers) io.Answer(answer);
  }
  // Runs the whole program with `answers`; every answer must be used.
  Outcome Run(const std::vector<std::string>& answers) {
    Answers(answers);
    Outcome outcome = RunMainProgram(console, files);
    EXPECT_EQ(io.answers_left(), 0u);
    return outcome;
  }
  // Runs the program with `answers` until it asks for one more.
  void RunUntilInputEnds(const std::vector<std::string>& answers) {
    Answers(answers);
    EXPECT_THROW(RunMainProgram(console, files), EndOfInput);
  }
  std::vector<std::string> Screens() const { return io.Screens(); }
};

}  // namespace kesta::main_program::testing

#endif  // KESTA_TESTS_MAIN_TEST_SUPPORT_H_
