// The planning module run as a real program through its data entry sequence and its
// utilities/edit menu.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"

namespace kesta::e2e {
namespace {

using module::AnalysisData;
using module::DataFileNames;
using module::FileSet;

void StoreData(const WorkDir& dir, FileSet set, const AnalysisData& data) {
  for (const FileRecord& file : module::EncodeDataFiles(data, set)) {
    dir.Write(file.name, file.record);
  }
}

AnalysisData ReadData(const WorkDir& dir, FileSet set) {
  std::array<Bytes, 4> records;
  auto names = DataFileNames(set);
  for (size_t i = 0; i < records.size(); ++i) records[i] = dir.Read(names[i]);
  AnalysisData data;
  module::DecodeDataFiles(records, &data);
  return data;
}

// The screens holding `text`, in order.
std::vector<std::string> ScreensWith(const RunResult& result, const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& screen : result.screens) {
    if (screen.find(text) != std::string::npos) found.push_back(screen);
  }
  return found;
}

std::vector<std::string> Answers(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

constexpr char kTotals[] = "                TOTALS:................";

TEST(DataEntryProgramTest, SequenceAndSingleItemEditAreSavedWithOptionFive) {
  WorkDir dir;
  // The session starts in regular run mode and current module mode.
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
  // Each inner list holds the answers for one screen of the entry sequence, in order. An empty
  // string answers with just Return and keeps the shown value.
  RunResult result = e2e::Run(ModuleProgram(), dir,
                              Answers({{"1"},
                                       {"10", "35", ""},
                                       {"9000", "1500", ""},
                                       {"", "1000", ""},
                                       {"", "2667", "650", ""},
                                       {"", "", ""},
                                       {"173200", "311000", ""},
                                       {"2", "4", "j2", "2000", "2"},
                                       {"5"}}));
  ASSERT_FALSE(result.timed_out);
  auto module_screens = ScreensWith(result, kTotals);
  // The first module screen comes before the sequence, the second after it, and the third after
  // the edit. Any other count means the answers went down another path, and the indexes below
  // would point at the wrong screens.
  ASSERT_EQ(module_screens.size(), 3u) << result.output;
  // After the sequence, in current mode: the incomes of the balances entered at 6.5%.
  EXPECT_NE(module_screens[1].find("      SAVINGS & INVEST (@ 6.50% ):.....       938.17\n"),
            std::string::npos)
      << module_screens[1];
  EXPECT_NE(module_screens[1].find(std::string(kTotals) + "  $  8,439.75\n"), std::string::npos)
      << module_screens[1];
  // After the mode switch and the proposed J2: three columns, both totals.
  EXPECT_NE(module_screens[2].find("      PERSONAL INSURANCE AMOUNT:.......  $ 1,500.00  "
                                   "$ 2,000.00  $   500.00\n"),
            std::string::npos)
      << module_screens[2];
  // With two situations each total gets its own column, and the proposed total is just the
  // 2,000.00 entered for J2.
  EXPECT_NE(module_screens[2].find(std::string(kTotals) + "  $ 8,439.75  $ 2,000.00"),
            std::string::npos)
      << module_screens[2];

  AnalysisData saved = ReadData(dir, FileSet::kSaved);
  EXPECT_EQ(saved.current.j1, 9000);
  EXPECT_EQ(saved.current.j5a, 2667);
  EXPECT_EQ(saved.current.f2, 35);
  // 6.5 is exact in binary floating point, so an exact comparison holds for the rate.
  EXPECT_EQ(saved.current.net_rate, 6.5f);
  // 173200 × 0.065 / 12 gives 938.16667, the figure the screen rounds to 938.17. A float
  // near-equality is used because this value is not exact.
  EXPECT_FLOAT_EQ(saved.current.savings_income, 938.16667f);
  EXPECT_EQ(saved.proposed.j2, 2000);
  EXPECT_EQ(saved.proposed.j1, 0);  // nothing is copied between the situations
  // The control record keeps the mode switched to in the menu after the module ends.
  EXPECT_EQ(DecodeControlRecord(dir.Read(kControlRecordFile)).module_mode,
            kCurrentVersusProposedMode);
}

TEST(DataEntryProgramTest, DeletionInRegularModeRestartsWithEveryValueZero) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
  AnalysisData data;
  data.current.j1 = 1500;
  data.current.j2 = 700;
  data.proposed.j1 = 1600;
  StoreData(dir, FileSet::kSaved, data);
  StoreData(dir, FileSet::kHandOver, data);
  // Every confirmation of the delete is answered "3", and the prompt appears twice before the
  // files go.
  RunResult result = e2e::Run(ModuleProgram(), dir, {"2", "3", "", "3", "1", "3"});
  ASSERT_FALSE(result.timed_out);

  auto module_screens = ScreensWith(result, kTotals);
  // One module screen appears before the delete and one after the restart, in current mode with
  // zero totals.
  ASSERT_EQ(module_screens.size(), 2u) << result.output;
  EXPECT_NE(module_screens[0].find("INCOME PROTECTION ANALYSIS"), std::string::npos);
  EXPECT_NE(module_screens[1].find("INCOME PROTECTION MODULE                   CURRENT\n"),
            std::string::npos)
      << module_screens[1];
  EXPECT_NE(module_screens[1].find(std::string(kTotals) + "  $      0.00\n"), std::string::npos)
      << module_screens[1];
  EXPECT_EQ(ScreensWith(result, "ARE YOU SURE YOU WANT TO DELETE").size(), 2u);
  EXPECT_EQ(ScreensWith(result, "DELETEING DATA FILES").size(), 1u);

  // The restart read the saved files anew: created empty; the hand-over files are gone.
  for (const char* name : DataFileNames(FileSet::kSaved)) {
    // After the restart each saved file exists but is empty, because reading a missing file
    // creates it.
    EXPECT_EQ(dir.Read(name).size(), 0u) << name;
  }
  for (const char* name : DataFileNames(FileSet::kHandOver)) {
    // Exists separates the removed hand-over files from the emptied saved files, which Read alone
    // could not do.
    EXPECT_FALSE(dir.Exists(name)) << name;
  }
  EXPECT_EQ(DecodeControlRecord(dir.Read(kControlRecordFile)).module_mode, kCurrentMode);
}

TEST(DataEntryProgramTest, DemonstrationModeShowsTheSampleAndKeepsTheSavedFiles) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kDemonstrationMode, kCurrentVersusProposedMode));
  AnalysisData users;
  users.current.j1 = 1234;
  StoreData(dir, FileSet::kSaved, users);
  StoreData(dir, FileSet::kHandOver, users);
  // Only the data files are compared; the control record is left out of the snapshot.
  auto data_files = [&dir] {
    auto files = dir.Snapshot();
    files.erase(kControlRecordFile);
    return files;
  };
  const auto before = data_files();
  RunResult result = e2e::Run(ModuleProgram(), dir,
                              Answers({{"1"},
                                       {"", "", ""},
                                       {"", "5555", ""},
                                       std::vector<std::string>(14),
                                       {"2", "3", "1"},
                                       {"3"}}));
  ASSERT_FALSE(result.timed_out);

  auto module_screens = ScreensWith(result, kTotals);
  ASSERT_EQ(module_screens.size(), 3u) << result.output;
  for (const std::string& screen : module_screens) {
    EXPECT_NE(screen.find("      PERSONAL INSURANCE AMOUNT:.......  $ 1,500.00  "
                          "$ 2,000.00  $   500.00\n"),
              std::string::npos)
        << screen;
    // The sample data fills all three columns, for example 9,418.00 − 8,440.00 = 978.00, just as
    // 2,000.00 − 1,500.00 = 500.00 on the insurance line above.
    EXPECT_NE(screen.find(std::string(kTotals) + "  $ 8,440.00  $ 9,418.00  $   978.00\n"),
              std::string::npos)
        << screen;
  }
  EXPECT_EQ(ScreensWith(result, "DELETEING DATA FILES").size(), 1u);
  // In demonstration mode neither the typed 5555 nor the confirmed delete touches the user's saved
  // or hand-over files.
  EXPECT_EQ(data_files(), before);
}

}  // namespace
}  // namespace kesta::e2e
