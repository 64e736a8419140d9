// The module's visits to its help and questionnaire unit: what is stored before, what the
// unit sees, and what the restart reads afterwards.
#include <gtest/gtest.h>

#include "module/data/data_files.h"
#include "module/module_program.h"
#include "tests/module_fixture.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

class ModuleHandOverTest : public ::testing::Test, public ModuleFixture {
 protected:
  using ModuleFixture::Run;

  static AnalysisData Data() {
    AnalysisData data;
    data.current.j1 = 5000;
    data.current.j9 = 250000;
    data.current.f2 = 28;
    data.proposed.j1 = 5000;
    return data;
  }
};

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ModuleHandOverTest, QuestionnaireInRegularProposedModeUsesTheHandOverFiles) {
  StoreRecord(kRegularMode, kCurrentVersusProposedMode);
  StoreSavedData(Data());
  // Module screen: 4; questionnaire menu: 2; page 1 ready: Return; page 2: Return; menu:
  // Return (back to the module); module screen: 3.
  auto screens = Run({"4", "2", "", "", "", "3"});
  // The options menu clears the screen, the loading line clears it again.
  EXPECT_SCREEN_EQ(screens[2], "");
  EXPECT_SCREEN_EQ(
      screens[3], "\n\n\n -----  LOADING QUESTIONNAIRE PRINT MODULE, WAIT FOR NEW SCREEN  -----\n");
  EXPECT_SCREEN_EQ(screens[4], "\n\n\nSAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN\n");
  // The unit printed the current values the module handed over.
  EXPECT_TRUE(Contains(io.printed(),
                       " J (9)  Balance of Saving and Investment Accounts:.... $ ________  "
                       "$  250,000"));
  EXPECT_TRUE(Contains(io.printed(),
                       " F (2) Your assumed Marginal Tax Rate:.................. ________ %    "
                       "28.00%"));
  // The restart reads the hand-over files back, and the module screen follows.
  auto getting = std::find(screens.begin(), screens.end(),
                           "\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n");
  ASSERT_NE(getting, screens.end());
  EXPECT_NE(screens.back().find("RETURNING TO MAIN MENU"), std::string::npos);
  ControlRecord stored = StoredRecord();
  EXPECT_EQ(stored.request_code, 7);
  EXPECT_EQ(stored.program_code, 9);
  EXPECT_EQ(stored.resume_code, 3);
  EXPECT_EQ(files.files["DISF.DAT"].size(), 110u);
  // The record that marks the visit and the hand-over files are one save, unsynced: a
  // crash cannot leave the record pointing at hand-over files of an earlier visit.
  FakeFileSystem::Save visit{{"DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT", "OPNS.CTR"},
                             Durability::kUnsynced};
  EXPECT_NE(std::find(files.saves.begin(), files.saves.end(), visit), files.saves.end());
}

TEST_F(ModuleHandOverTest, QuestionnaireInCurrentModeWritesAndReadsNoHandOverFile) {
  StoreRecord(kRegularMode, kCurrentMode);
  StoreSavedData(Data());
  auto screens = Run({"4", "", "3"});
  for (const char* name : {"DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT"}) {
    EXPECT_FALSE(files.Exists(name)) << name;
  }
  EXPECT_EQ(io.output().find("SAVING DATA"), std::string::npos);
  // After the visit (resume_code 1) nothing is read: one GETTING message, at the start.
  size_t first = io.output().find("GETTING DATA");
  EXPECT_EQ(io.output().find("GETTING DATA", first + 1), std::string::npos);
}

TEST_F(ModuleHandOverTest, DemonstrationQuestionnaireWritesNoFile) {
  StoreRecord(kDemonstrationMode, kCurrentVersusProposedMode);
  Run({"4", "", "3"});
  for (const char* name : {"DISA.DAT", "DISF.DAT"}) EXPECT_FALSE(files.Exists(name)) << name;
  EXPECT_EQ(StoredRecord().request_code, 7);
}

// A module process never holds the data set of a visit made by an earlier process: found
// at its start, resume_code 1 was left by a visit that a crash cut short. The saved
// analysis is loaded and shown, and option 5 stores it back as it was.
TEST_F(ModuleHandOverTest, StartAfterAVisitCutShortShowsAndKeepsTheSavedAnalysis) {
  struct CutShortCase {
    const char* name;
    int request_code;
    int module_mode;
  };
  const CutShortCase kTestCases[] = {
      {"help, current versus proposed", 0, kCurrentVersusProposedMode},
      {"help, current mode", 0, kCurrentMode},
      {"questionnaires, current versus proposed", 7, kCurrentVersusProposedMode},
  };
  for (const CutShortCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    files = FakeFileSystem();
    StoreRecord(kRegularMode, c.module_mode);
    StoreSavedData(Data());
    Run({"5"});  // saved once as option 5 saves it
    const auto saved = files.files;
    io = FakeIo();
    ControlRecord record = StoredRecord();
    record.request_code = c.request_code;
    record.program_code = 9;
    record.resume_code = 1;
    RecordWrite(files, record);
    AnalysisData other;
    other.current.j1 = other.proposed.j1 = 7777;
    WriteDataFiles(files, FileSet::kHandOver, other);

    auto screens = Run({"5"});
    ASSERT_GE(screens.size(), 2u);
    EXPECT_SCREEN_EQ(screens[0], "\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n");
    const size_t desired = screens[1].find("DESIRED INCOME PER MONTH:");
    ASSERT_NE(desired, std::string::npos) << screens[1];
    const std::string line = screens[1].substr(desired, screens[1].find('\n', desired) - desired);
    EXPECT_NE(line.find(" 5,000.00"), std::string::npos) << line;
    EXPECT_EQ(line.find("7,777.00"), std::string::npos) << line;
    for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
      EXPECT_EQ(files.files[name], saved.at(name)) << name;
    }
    EXPECT_EQ(StoredRecord().resume_code, 3);
  }
}

}  // namespace
}  // namespace kesta::module
