// Paths through the whole module: the options menu dispatch, and unsaved changes across
// the visits to the help and questionnaire unit.
#include <gtest/gtest.h>

#include "common/program_end.h"
#include "module/data/data_files.h"
#include "module/module_program.h"
#include "tests/module_fixture.h"

namespace kesta::module {
namespace {

class ModuleFlowTest : public ::testing::Test, public ModuleFixture {
 protected:
  // The whole module; every answer must have been asked for.
  std::vector<std::string> Run(std::vector<std::string> answers) {
    auto screens = ModuleFixture::Run(std::move(answers));
    EXPECT_EQ(io.answers_left(), 0u);
    return screens;
  }

  // Saved data with a desired income, so the stored mode is kept.
  void StoreRegularSession(int module_mode) {
    AnalysisData data;
    data.current.j1 = 3000;
    data.current.j2 = 1000;
    data.proposed.j1 = 3000;
    data.proposed.j2 = 1000;
    StoreRecord(kRegularMode, module_mode);
    StoreSavedData(data);
  }

  static bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }
};

TEST_F(ModuleFlowTest, OptionsAreComparedExactly) {
  struct Case {
    const char* answer;
    const char* next_screen_text;
  };
  constexpr Case kTestCases[] = {
      {"1.0", "ECONOMIC ASSUMPTIONS             (If Changing Data to 0, Type 1 & Press Return)"},
      {"2", "EDITING DATA FOR CURRENT ANALYSIS"},
      {"7", "MODULE PRINT ILLUSTRATION ITEMS:"},
      {"2.5", "MODULE PRINT ILLUSTRATION ITEMS:"},
      {"-1", "MODULE PRINT ILLUSTRATION ITEMS:"},
      {"", "MODULE PRINT ILLUSTRATION ITEMS:"},
  };
  for (const Case& c : kTestCases) {
    io = FakeIo();
    files = FakeFileSystem();
    StoreRegularSession(kCurrentMode);
    io.Answer(c.answer);
    Console console(io);
    EXPECT_THROW(RunModule(console, files), EndOfInput);
    EXPECT_TRUE(Shows(io.LastScreen(), c.next_screen_text)) << c.answer << "\n" << io.LastScreen();
  }
}

// A proposed J2 typed at the edit menu and not saved.
constexpr const char* kEditProposedJ2[] = {"2", "J2", "1500", "2"};

TEST_F(ModuleFlowTest, UnsavedChangesSurviveTheQuestionnaire) {
  StoreRegularSession(kCurrentVersusProposedMode);
  std::vector<std::string> answers(std::begin(kEditProposedJ2), std::end(kEditProposedJ2));
  for (const char* a : {"4", "", "3"}) answers.push_back(a);  // questionnaire, back, leave
  auto before = files.files;
  auto screens = Run(answers);
  auto last_module_screen = screens[screens.size() - 3];
  EXPECT_TRUE(Shows(last_module_screen,
                    "      PERSONAL INSURANCE AMOUNT:.......  $ 1,000.00  $ 1,500.00  $   500.00"))
      << last_module_screen;
  EXPECT_EQ(files.files["DISA.DAT"], before["DISA.DAT"]) << "option 3 saves nothing";
}

TEST_F(ModuleFlowTest, ReturnAtTheHelpMenuRestartsWithUnsavedChanges) {
  StoreRegularSession(kCurrentVersusProposedMode);
  std::vector<std::string> answers(std::begin(kEditProposedJ2), std::end(kEditProposedJ2) - 1);
  for (const char* a : {"5", "", "3"}) answers.push_back(a);  // help, back at once, leave
  auto screens = Run(answers);
  auto loading =
      std::find(screens.begin(), screens.end(),
                "\n\n\n-------- LOADING HELP/TRAINING MODULE, WAIT FOR NEW SCREEN --------\n");
  ASSERT_NE(loading, screens.end());
  EXPECT_TRUE(Shows(*(loading + 1), "MODULE HELP/TRAINING MENU"));
  EXPECT_EQ(*(loading + 2),
            "\n\n\n-----  RETURNING TO INCOME PROTECTION MODULE, WAIT FOR NEW SCREEN  -----\n");
  // The restart reads nothing: the change is still on the module screen.
  auto module_screen = screens[screens.size() - 3];
  EXPECT_TRUE(Shows(module_screen, "  $ 1,000.00  $ 1,500.00  $   500.00")) << module_screen;
  EXPECT_EQ(io.output().find("GETTING DATA", io.output().find("LOADING HELP")), std::string::npos);
  // The help visit wrote the hand-over files with the change.
  AnalysisData handed_over;
  ReadDataFiles(files, FileSet::kHandOver, &handed_over);
  EXPECT_EQ(handed_over.proposed.j2, 1500);
}

TEST_F(ModuleFlowTest, DeletionAfterAHelpVisitClearsEverything) {
  StoreRegularSession(kCurrentVersusProposedMode);
  // Help and back, then edit menu item 3 answered 1, then leave.
  auto screens = Run({"2", "5", "", "2", "3", "1", "3"});
  EXPECT_EQ(StoredRecord().resume_code, 3);
  auto module_screen = screens[screens.size() - 3];
  EXPECT_TRUE(Shows(module_screen, "INCOME PROTECTION MODULE                   CURRENT"))
      << module_screen;
  EXPECT_TRUE(Shows(module_screen, "   DESIRED INCOME PER MONTH:...........  $      0.00"));
  // The deletion stored resume_code 0, so the restart read the (now empty) saved files.
  size_t deleting = io.output().find("DELETEING DATA FILES");
  ASSERT_NE(deleting, std::string::npos);
  EXPECT_NE(io.output().find("GETTING DATA FROM DATA FILES", deleting), std::string::npos);
  EXPECT_TRUE(files.files["DISA.DAT"].empty());
  EXPECT_FALSE(files.Exists("DISF.DAT"));
}

}  // namespace
}  // namespace kesta::module
