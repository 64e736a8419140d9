// The automatic presentation stopped part-way, through the screens it passes in the main
// program.
#include <gtest/gtest.h>

#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program::testing {
namespace {

// Answers from the start-up to the tour's first menu prompt: demonstration, the
// suggested instructions, the presentation, the explanation screen's pause.
const std::vector<std::string> kToTheTour = {"1", "", "1", ""};

const std::string kOrdinaryMenu =
    MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration, kOptionPrompt);

class TourTest : public MainProgramTest {
 protected:
  // Runs until the answers run out, after `before` the tour's own answers.
  void RunTour(const std::vector<std::string>& before, const std::vector<std::string>& tour) {
    std::vector<std::string> answers = before;
    answers.insert(answers.end(), tour.begin(), tour.end());
    RunUntilInputEnds(answers);
  }
  // The index of the first screen that contains `text`, or -1.
  int Find(std::string_view text) const {
    auto screens = Screens();
    for (size_t i = 0; i < screens.size(); ++i) {
      if (screens[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
  // The first screen after `index` that shows anything.
  std::string NextShown(int index) const {
    auto screens = Screens();
    for (size_t i = static_cast<size_t>(index) + 1; i < screens.size(); ++i) {
      if (!screens[i].empty()) return screens[i];
    }
    return "";
  }
  void ExpectStoppedRecord() {
    EXPECT_EQ(Stored().presentation_flag, 0);
    EXPECT_EQ(Stored().presentation_step, 0);
  }
};

constexpr char kNarrativeStopPause[] =
    ">>>>> Press Return to Continue (or Type z and Press Return to STOP):.....  ";

TEST_F(TourTest, StopAtTheFirstNarrativePageGoesStraightToTheMainMenu) {
  RunTour(kToTheTour, {"", "z"});

  int page = Find(std::string(kNarrativeStopPause) + "z\n");
  ASSERT_GE(page, 0);
  EXPECT_SCREEN_EQ(NextShown(page), kOrdinaryMenu);
  ExpectStoppedRecord();
}

// A stop at the second page still shows the distribution pages; the stop was stored, so
// they read DEMONSTRATION MODE and pause without the presentation's mark.
TEST_F(TourTest, StopAtTheSecondNarrativePageStillShowsTheDistributionPages) {
  RunTour(kToTheTour, {"", "", "z", "", "", ""});

  auto screens = Screens();
  int page = Find(std::string(kNarrativeStopPause) + "z\n");
  ASSERT_GE(page, 0);
  ASSERT_GE(screens.size(), static_cast<size_t>(page) + 5);
  const std::string opening =
      JoinLines({std::string(79, '-'), kDemonstrationTitle, std::string(79, '-')});
  for (int i = page + 1; i <= page + 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(screens[i].starts_with(opening)) << screens[i];
    EXPECT_TRUE(screens[i].ends_with(std::string(79, '-') + "\nPress Return to Continue:.....  \n"))
        << screens[i];
  }
  EXPECT_SCREEN_EQ(screens[page + 4], kOrdinaryMenu);
  ExpectStoppedRecord();
}

// The pauses of the information pages are number prompts: the stop letter is no answer
// there, and the tour goes on.
TEST_F(TourTest, StopLetterAtAnInformationPageIsNoAnswer) {
  RunTour(kToTheTour, {"", "", "", "z", "", "", ""});

  constexpr char kPause[] = ">>>>> Press Return to Continue:.....  ";
  int page = Find(std::string(kPause) + "z\nRedo from start\n" + kPause + "\n");
  ASSERT_GE(page, 0);
  EXPECT_NE(Screens()[page].find(kPresentationTitle), std::string::npos);
  // The tour goes on to the module hand-over.
  EXPECT_SCREEN_EQ(Screens().back(),
                   MainMenuScreen(kPresentationTitle, 2, ExitForm::kPresentation,
                                  "Press Return for MAIN OPTION #2 (or Type z and Press Return to "
                                  "STOP):..... "));
}

// After the module the tour stands at step 10. Stopped at the utilities explanation
// screen, items 3 and 5 show their screen and lead straight to the main menu.
TEST_F(TourTest, AfterAStopAtTheUtilitiesExplanationItemsLeadToTheMainMenu) {
  struct Item {
    const char* choice;
    const char* screen_text;
    std::string screen_end;
  };
  const Item items[] = {
      {"3", "Utilities Option 3 - Special Instructions for Printing\n",
       kRule80 + "\nType 1 and Press Return to CHANGE PRINTER SET-UP or\n"},
      {"5", "", std::string(79, '-') + "\n"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.choice);
    MainSession run;
    RecordWrite(run.files, StartRecord(kDemonstrationMode, 3, 1, 10));
    for (const char* answer : {"", "z", item.choice}) run.io.Answer(answer);
    EXPECT_THROW(RunMainProgram(run.console, run.files), EndOfInput);

    auto screens = run.io.Screens();
    ASSERT_GE(screens.size(), 4u);
    EXPECT_TRUE(screens[1].ends_with(std::string(kNarrativeStopPause) + "z\n")) << screens[1];
    EXPECT_NE(screens[2].find("MAIN UTILITIES MENU\n"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find(">>>>> "), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find(item.screen_text), std::string::npos) << screens[3];
    EXPECT_TRUE(screens[3].ends_with(item.screen_end)) << screens[3];
    std::string next;
    for (size_t i = 4; i < screens.size() && next.empty(); ++i) next = screens[i];
    EXPECT_EQ(next, kOrdinaryMenu);
    ControlRecord stored = DecodeControlRecord(run.files.files[kControlRecordFile]);
    EXPECT_EQ(stored.presentation_flag, 0);
    EXPECT_EQ(stored.presentation_step, 0);
  }
}

}  // namespace
}  // namespace kesta::main_program::testing
