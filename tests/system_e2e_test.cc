// Paths that cross from one program to the other: what the main program's utilities store
// reaches the planning module, and where a start resumes after a run was broken off.
#include <gtest/gtest.h>

#include "common/control_record.h"
#include "tests/e2e_harness.h"

namespace kesta::e2e {
namespace {

bool AnyScreenShows(const RunResult& result, const std::string& text) {
  for (const std::string& screen : result.screens) {
    if (screen.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(SystemTest, PrinterSetUpChosenInTheUtilitiesReachesTheModule) {
  WorkDir dir;
  // Regular mode; utilities item 3 switched to the laser printer; back to the main menu;
  // the module; print screen, cancelled; leave the module; exit.
  RunResult result =
      e2e::Run(MainProgram(), dir, {"", "3", "3", "1", "", "0", "2", "", "1", "3", "5"});
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(AnyScreenShows(result, "     This Program is now set-up for LASER PRINTERS"));
  EXPECT_TRUE(AnyScreenShows(result, "            PRINTER SET-UP FOR: LASER PRINTER\n"));
  EXPECT_TRUE(result.printed.empty()) << "the print was cancelled";
  EXPECT_EQ(StoredRecord(dir).printer_setup, kLaserPrinter);
}

TEST(SystemTest, ResumeCodesFourAndFiveOpenTheUtilities) {
  struct Case {
    int resume_code;
    const char* first_text;
  };
  constexpr Case kTestCases[] = {
      {4, "Utilities Option 2 - Instructions for TOTAL PRELIMINARY FINANCIAL ANALYSIS"},
      {5, "MAIN UTILITIES MENU"},
  };
  for (const Case& c : kTestCases) {
    WorkDir dir;
    StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode, c.resume_code));
    // Enough Returns for the three companion pages, then the utilities menu's Return
    // leads to the main menu, and 5 exits.
    RunResult result = e2e::Run(MainProgram(), dir, {"", "", "", "", "5"});
    ASSERT_FALSE(result.screens.empty());
    EXPECT_NE(result.screens[0].find(c.first_text), std::string::npos) << c.resume_code << "\n"
                                                                       << result.screens[0];
    EXPECT_TRUE(AnyScreenShows(result, "MAIN UTILITIES MENU")) << c.resume_code;
    EXPECT_EQ(result.screens[0].find("Version 3.0"), std::string::npos) << "no introduction";
  }
}

TEST(SystemTest, RunBrokenOffDuringTheInformationPagesResumesAtTheMainMenu) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;  // up to a pause of the information pages
    int stored_resume_code;
  };
  const Case kTestCases[] = {
      {"narrative", {"", "1", "", ""}, 2},
      {"utilities item 2", {"", "3", "2"}, 1},
  };
  for (const Case& c : kTestCases) {
    WorkDir dir;
    RunResult broken = e2e::Run(MainProgram(), dir, c.answers);
    EXPECT_EQ(broken.status, 3) << c.name;
    ControlRecord stored = StoredRecord(dir);
    EXPECT_EQ(stored.resume_code, c.stored_resume_code) << c.name;
    EXPECT_EQ(stored.run_mode, kRegularMode) << c.name;

    RunResult next = e2e::Run(MainProgram(), dir, {"5"});
    ASSERT_FALSE(next.screens.empty());
    EXPECT_NE(next.screens[0].find("MAIN MENU OF OPTIONS:"), std::string::npos) << c.name << "\n"
                                                                                << next.screens[0];
    EXPECT_NE(next.screens[0].find("KESTA - INCOME PROTECTION FINANCIAL PLANNER - REGULAR MODE"),
              std::string::npos)
        << c.name;
    EXPECT_EQ(next.status, 0);
  }
}

}  // namespace
}  // namespace kesta::e2e
