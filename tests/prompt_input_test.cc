// Every family of prompts of both programs, driven through the real programs: the end of
// input at the prompt, and a table of odd answers typed there. An answer a prompt cannot
// take gives "Redo from start" and the same prompt again; any other answer does exactly
// what just Return does there. Nothing crashes, hangs, trips a sanitizer or stores
// anything beyond what the prompt's ordinary answer stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/caret_form.h"
#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"
#include "tests/fault_support.h"

namespace kesta::faults {
namespace {

using e2e::RunOptions;
using e2e::RunResult;
using e2e::WorkDir;

// Where a family's run starts: the files the program finds.
enum class Start {
  kFirstStart,      // the main program, the record its introduction stores anyway
  kMainMenu,        // the main program back from the module, regular mode
  kDemonstration,   // the main program back from the module, demonstration
  kTourStep0,       // the tour at the main menu, option 1 marked
  kTourStep1,       // the tour at the main menu, option 2 marked
  kTourStep10,      // the tour back from the module, option 3 marked
  kTourStep21,      // the tour at its end
  kModuleCurrent,   // the module, regular, current mode, with saved data
  kModuleProposed,  // the module, regular, current versus proposed mode
  kModuleDemo,      // the module in demonstration mode
  kModuleTour,      // the module during the tour
};

enum class Kind { kNumber, kText };

struct PromptFamily {
  const char* id;
  Start start;
  std::vector<std::string> reach;  // the answers that lead to the prompt
  std::string prompt;
  Kind kind;
  // What the program stores on the way to the prompt (nullptr: nothing).
  void (*stored)(ControlRecord*) = nullptr;
  const char* printer = nullptr;  // KESTA_PRINTER, when not the default file
};

void PrintTo(const PromptFamily& family, std::ostream* out) { *out << family.id; }

bool StartsMainProgram(Start start) { return start < Start::kModuleCurrent; }

ControlRecord StartRecord(Start start) {
  ControlRecord record;
  record.request_code = 2;
  record.module_mode = kCurrentMode;
  record.resume_code = 3;
  switch (start) {
    case Start::kFirstStart:
      record.resume_code = 0;
      break;
    case Start::kMainMenu:
    case Start::kModuleCurrent:
      record.run_mode = kRegularMode;
      break;
    case Start::kModuleProposed:
      record.run_mode = kRegularMode;
      record.module_mode = kCurrentVersusProposedMode;
      break;
    case Start::kDemonstration:
    case Start::kModuleDemo:
      record.module_mode = kCurrentVersusProposedMode;
      break;
    case Start::kTourStep0:
    case Start::kTourStep1:
    case Start::kTourStep10:
    case Start::kTourStep21:
    case Start::kModuleTour:
      record.module_mode = kCurrentVersusProposedMode;
      record.presentation_flag = 1;
      record.presentation_step = start == Start::kTourStep0    ? 0
                                 : start == Start::kTourStep1  ? 1
                                 : start == Start::kTourStep21 ? 21
                                                               : 10;
      break;
  }
  return record;
}

void Prepare(const WorkDir& dir, Start start) {
  StoreRecord(dir, StartRecord(start));
  if (StartsMainProgram(start)) return;
  module::AnalysisData data;
  for (module::Situation* s : {&data.current, &data.proposed}) {
    s->j1 = 3000;
    s->j2 = 800;
    s->j5a = 1200;
    s->f1 = 8;
    s->f2 = 25;
    s->j9 = 50000;
  }
  StoreData(dir, module::FileSet::kSaved, data);
}

void QuestionnaireRequest(ControlRecord* record) {
  record->request_code = 7;
  record->program_code = 9;
  record->resume_code = 1;
}

void HelpRequest(ControlRecord* record) {
  record->request_code = 0;
  record->program_code = 9;
  record->resume_code = 1;
}

const std::vector<PromptFamily>& Families() {
  static const std::vector<PromptFamily> families = {
      // The main program.
      {"StartUpQuestion",
       Start::kFirstStart,
       {},
       "                                 Just Press Return for REGULAR Program:....  ",
       Kind::kNumber},
      {"SuggestedInstructionsPause",
       Start::kFirstStart,
       {"1"},
       "Press Return to Continue: ",
       Kind::kNumber},
      {"PresentationQuestion",
       Start::kFirstStart,
       {"1", ""},
       "                             Just Press Return for MAIN MENU OF OPTIONS:..... ",
       Kind::kNumber},
      {"ContinuePauseWithStopLetter",
       Start::kFirstStart,
       {"1", "", "1"},
       ">>>>> Press Return to Continue (or Type z and Press Return to STOP):.....  ",
       Kind::kText},
      {"MainMenu",
       Start::kMainMenu,
       {},
       "Type Number of Option Desired, Then Press Return:  ",
       Kind::kNumber},
      {"TourPromptOption1",
       Start::kTourStep0,
       {},
       "Press Return for MAIN OPTION #1 (or Type z and Press Return to STOP):..... ",
       Kind::kText},
      {"TourPromptOption3",
       Start::kTourStep10,
       {},
       "Press Return for MAIN OPTION #3 (or Type z and Press Return to STOP):..... ",
       Kind::kText},
      {"TourModulePrompt",
       Start::kTourStep1,
       {""},
       "Press Return for INCOME PROTECT MODULE (or Type z and Press Return to STOP):. ",
       Kind::kText},
      {"TourClosingPrompt",
       Start::kTourStep21,
       {},
       "                you may proceed at your choice - Press Return for Main Menu:.. ",
       Kind::kText},
      {"NarrativePause",
       Start::kMainMenu,
       {"1"},
       "Press Return to Continue:.....  ",
       Kind::kNumber},
      {"UtilitiesMenu",
       Start::kMainMenu,
       {"3"},
       "                             Just Press Return for MAIN MENU OF OPTIONS:..... ",
       Kind::kNumber},
      {"PrinterSetUpQuestion",
       Start::kMainMenu,
       {"3", "3"},
       "                                   Just Press Return for UTILITIES MENU:..... ",
       Kind::kNumber},
      {"GeneralHelpMenu",
       Start::kMainMenu,
       {"3", "4"},
       "CHOOSE OPTION DESIRED OR PRESS RETURN FOR MAIN UTILITIES MENU:..... ",
       Kind::kNumber},
      {"LicencePause",
       Start::kMainMenu,
       {"3", "5"},
       "Press Return for UTILITIES MENU   ",
       Kind::kNumber},
      {"CustomerServicePause",
       Start::kMainMenu,
       {"4"},
       "Press Return to Continue:... ",
       Kind::kNumber},
      {"CustomerServiceClosingPrompt",
       Start::kMainMenu,
       {"4", "", ""},
       "Type 2 to SEE THESE PAGES AGAIN or Just Press Return for MAIN MENU:..... ",
       Kind::kNumber},
      {"ModuleExplanationPause",
       Start::kDemonstration,
       {"2"},
       "Press Return for INCOME PROTECTION PLANNING MODULE:......   ",
       Kind::kNumber},
      // The planning module.
      {"OptionsMenu",
       Start::kModuleCurrent,
       {},
       "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):.. ",
       Kind::kNumber},
      {"ModulePresentationPrompt",
       Start::kModuleTour,
       {},
       ">>>>> Press Return to continue with AUTOMATIC PRESENTATION:..... ",
       Kind::kNumber},
      {"CurrentRate",
       Start::kModuleCurrent,
       {"1"},
       "      NEW CURRENT RATE or Press Return for SAME:....... % ",
       Kind::kNumber},
      {"ProposedRate",
       Start::kModuleProposed,
       {"1"},
       "      NEW PROPOSED RATE or Press Return for *SAME:..... % ",
       Kind::kNumber},
      {"CurrentAmount",
       Start::kModuleCurrent,
       {"1", "", "", ""},
       "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ",
       Kind::kNumber},
      {"ProposedAmount",
       Start::kModuleProposed,
       {"1", "", "", ""},
       "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  ",
       Kind::kNumber},
      {"Confirmation",
       Start::kModuleCurrent,
       {"1", "", ""},
       "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
       Kind::kNumber},
      {"SpouseQuestion",
       Start::kModuleCurrent,
       {"2", "J5"},
       "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ",
       Kind::kNumber},
      {"SpousePause",
       Start::kModuleProposed,
       {"2", "J5", "1"},
       "PRESS RETURN TO CONTINUE:....   ",
       Kind::kNumber},
      {"EditMenu",
       Start::kModuleCurrent,
       {"2"},
       "ENTER ITEM DESIRED OR LINE NUMBER FROM QUESTIONNAIRE TO EDIT: ",
       Kind::kText},
      {"EntryErrorPause",
       Start::kModuleCurrent,
       {"2", "x"},
       "     PRESS RETURN FOR EDIT MENU AND RECHECK INPUT:.......... ",
       Kind::kNumber},
      {"DeletionQuestion",
       Start::kModuleCurrent,
       {"2", "3"},
       "                                  Just Press Return for Edit Menu:....  ",
       Kind::kNumber},
      {"IllustrationPrinterReady",
       Start::kModuleCurrent,
       {""},
       " - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ",
       Kind::kNumber},
      {"PrinterErrorPause",
       Start::kModuleCurrent,
       {"", ""},
       "Press Return to Continue:.....  ",
       Kind::kNumber,
       nullptr,
       "/dev/full"},
      {"QuestionnairePrintMenu",
       Start::kModuleCurrent,
       {"4"},
       "             Just Press Return for INCOME PROTECTION MODULE Main Menu:....  ",
       Kind::kNumber,
       QuestionnaireRequest},
      {"DataSheetPrinterReady",
       Start::kModuleCurrent,
       {"4", "1"},
       "               Just Press Return to PRINT Insurance Information Data Sheet - ",
       Kind::kNumber,
       QuestionnaireRequest},
      {"ModuleHelpMenu",
       Start::kModuleDemo,
       {"2", "5"},
       "             Just Press Return for INCOME PROTECTION MODULE Screen & Menu:. ",
       Kind::kNumber,
       HelpRequest},
  };
  return families;
}

std::string FamilyName(const ::testing::TestParamInfo<PromptFamily>& info) { return info.param.id; }

// One run of a family's program: the answers that reach the prompt, then `more`.
struct FamilyRun {
  RunResult result;
  std::map<std::string, Bytes> files;
};

FamilyRun RunFamily(const PromptFamily& family, const std::vector<std::string>& more) {
  WorkDir dir;
  Prepare(dir, family.start);
  std::vector<std::string> answers = family.reach;
  answers.insert(answers.end(), more.begin(), more.end());
  RunOptions options;
  options.seconds = 20;
  if (family.printer != nullptr) options.env = {{"KESTA_PRINTER", family.printer}};
  FamilyRun run;
  run.result = e2e::Run(StartsMainProgram(family.start) ? e2e::MainProgram() : e2e::ModuleProgram(),
                        dir, answers, options);
  run.files = dir.Snapshot();
  return run;
}

// The files as the family's run finds them, with what the way to the prompt stores.
std::map<std::string, Bytes> FilesAtThePrompt(const PromptFamily& family) {
  WorkDir dir;
  Prepare(dir, family.start);
  if (family.stored != nullptr) {
    ControlRecord record = StartRecord(family.start);
    family.stored(&record);
    StoreRecord(dir, record);
  }
  return dir.Snapshot();
}

class EndOfInputTest : public ::testing::TestWithParam<PromptFamily> {};

// Input closed at the prompt: the program ends at once, with status 3, after ending the
// prompt's line, and stores nothing.
TEST_P(EndOfInputTest, EndsAtOnceStoringNothing) {
  const PromptFamily& family = GetParam();
  FamilyRun run = RunFamily(family, {});
  EXPECT_FALSE(run.result.timed_out);
  EXPECT_EQ(run.result.status, 3);
  EXPECT_TRUE(run.result.output.ends_with(family.prompt + "\n")) << run.result.output;
  EXPECT_EQ(run.result.errors, "");
  EXPECT_EQ(run.files, FilesAtThePrompt(family));
}

INSTANTIATE_TEST_SUITE_P(EveryPrompt, EndOfInputTest, ::testing::ValuesIn(Families()), FamilyName);

// What a prompt does with an odd answer.
enum class Outcome {
  kRedo,        // "Redo from start" and the same prompt again
  kLikeReturn,  // what just Return does
};

struct OddAnswer {
  const char* name;
  std::string text;
  Outcome at_number_prompt;
  Outcome at_text_prompt;
};

using enum Outcome;

const OddAnswer kOddAnswers[] = {
    {"letters", "abc", kRedo, kLikeReturn},
    {"number then letters", "12abc", kRedo, kLikeReturn},
    {"thousands separator", "1,000", kRedo, kRedo},
    {"two answers", "z,z", kRedo, kRedo},
    {"tab alone (a blank)", "\t", kLikeReturn, kLikeReturn},
    {"tab inside", "1\t2", kRedo, kLikeReturn},
    {"control character", "\x01", kRedo, kLikeReturn},
    {"cursor key", "\x1b[A", kRedo, kLikeReturn},
    {"invalid UTF-8", "\xff\xfe", kRedo, kLikeReturn},
    {"NUL byte", std::string("1\0", 2), kRedo, kLikeReturn},
    {"10,000 characters", std::string(10000, '7'), kRedo, kRedo},
    {"beyond single precision", "1e39", kRedo, kLikeReturn},
    {"beyond single precision, negative", "-1e39", kRedo, kLikeReturn},
    {"infinity", "inf", kRedo, kLikeReturn},
    {"infinity spelled out", "-Infinity", kRedo, kLikeReturn},
    {"not a number", "nan", kRedo, kLikeReturn},
    {"hexadecimal", "0x10", kRedo, kLikeReturn},
};

// Longest answer a prompt takes; a longer line need not be echoed in full.
constexpr size_t kLongestAnswer = 255;

class BadInputTest : public ::testing::TestWithParam<PromptFamily> {
 protected:
  // Checks that `output` holds, from `at`, the prompt and the echo of `answer` on one
  // line, and returns where the next line begins.
  size_t PassAnswer(const std::string& output, size_t at, const std::string& answer) {
    const std::string& prompt = GetParam().prompt;
    EXPECT_EQ(output.compare(at, prompt.size(), prompt), 0) << output.substr(at, 200);
    at += prompt.size();
    size_t end = output.find('\n', at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "no end of line after the prompt";
      return output.size();
    }
    std::string echo = output.substr(at, end - at);
    // Control characters are echoed in caret form, never raw.
    const std::string shown = CaretForm(answer);
    EXPECT_TRUE(echo == shown || (answer.size() > kLongestAnswer && shown.starts_with(echo) &&
                                  echo.size() > kLongestAnswer))
        << "echo " << echo.size() << " bytes";
    return end + 1;
  }
};

TEST_P(BadInputTest, OddAnswersAreRedoneOrTakenLikeReturn) {
  const PromptFamily& family = GetParam();
  // Up to the prompt (the end of input there), and with just Return typed there.
  FamilyRun up_to = RunFamily(family, {});
  ASSERT_TRUE(up_to.result.output.ends_with(family.prompt + "\n")) << up_to.result.output;
  const size_t prompt_at = up_to.result.output.size() - family.prompt.size() - 1;
  FamilyRun with_return = RunFamily(family, {""});
  ASSERT_EQ(with_return.result.output.compare(0, prompt_at, up_to.result.output, 0, prompt_at), 0);
  const std::string after_return =
      with_return.result.output.substr(PassAnswer(with_return.result.output, prompt_at, ""));

  // Every answer the prompt cannot take, one after the other, each redone.
  std::vector<std::string> redone;
  for (const OddAnswer& odd : kOddAnswers) {
    Outcome outcome = family.kind == Kind::kNumber ? odd.at_number_prompt : odd.at_text_prompt;
    if (outcome == kRedo) redone.push_back(odd.text);
  }
  {
    SCOPED_TRACE("answers redone");
    FamilyRun run = RunFamily(family, redone);
    const std::string& output = run.result.output;
    EXPECT_FALSE(run.result.timed_out);
    EXPECT_EQ(run.result.status, 3);
    EXPECT_EQ(run.result.errors, "");
    EXPECT_EQ(output.compare(0, prompt_at, up_to.result.output, 0, prompt_at), 0);
    size_t at = prompt_at;
    for (const std::string& answer : redone) {
      at = PassAnswer(output, at, answer);
      EXPECT_EQ(output.compare(at, 16, "Redo from start\n"), 0) << output.substr(at, 200);
      at += 16;
    }
    EXPECT_EQ(output.substr(std::min(at, output.size())), family.prompt + "\n");
    EXPECT_EQ(run.files, up_to.files);
  }

  // Every other answer, each in a run of its own: just what Return does.
  for (const OddAnswer& odd : kOddAnswers) {
    Outcome outcome = family.kind == Kind::kNumber ? odd.at_number_prompt : odd.at_text_prompt;
    if (outcome != kLikeReturn) continue;
    SCOPED_TRACE(odd.name);
    FamilyRun run = RunFamily(family, {odd.text});
    const std::string& output = run.result.output;
    EXPECT_FALSE(run.result.timed_out);
    EXPECT_EQ(run.result.status, with_return.result.status);
    EXPECT_EQ(run.result.errors, "");
    EXPECT_EQ(output.compare(0, prompt_at, up_to.result.output, 0, prompt_at), 0);
    EXPECT_EQ(output.substr(PassAnswer(output, prompt_at, odd.text)), after_return);
    EXPECT_EQ(run.files, with_return.files);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPrompt, BadInputTest, ::testing::ValuesIn(Families()), FamilyName);

}  // namespace
}  // namespace kesta::faults
