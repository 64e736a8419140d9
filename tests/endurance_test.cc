// Long sessions: going round the menus ten thousand times must need no more memory than a
// hundred times. Screens return the next screen to a loop instead of calling it, so the
// stack does not grow, and nothing may pile up on the heap either.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"

namespace kesta::e2e {
namespace {

// Runs `program` under GNU time and returns its peak resident memory in KiB. The program
// must not be forked straight from this test process: a child's peak counts the pages it
// shared with its parent at the fork, and this process holds whole transcripts.
long PeakOf(const std::string& program, const WorkDir& dir, const std::vector<std::string>& answers,
            int expected_status, const std::string& expected_text) {
  RunOptions options;
  std::string report = dir.PathOf("peak.txt");
  options.args = {"-f", "%M", "-o", report, program};
  RunResult result = e2e::Run("/usr/bin/time", dir, answers, options);
  EXPECT_EQ(result.status, expected_status) << result.errors;
  EXPECT_NE(result.output.find(expected_text), std::string::npos);
  // The last line holds the figure; a line about a non-zero exit status may come first.
  Bytes report_bytes = dir.Read("peak.txt");
  std::string text(report_bytes.begin(), report_bytes.end());
  size_t last_line = text.find_last_of('\n', text.size() - 2);
  return std::stol(text.substr(last_line == std::string::npos ? 0 : last_line + 1));
}

// Answers for `rounds` rounds of `round`, then `last`.
std::vector<std::string> Rounds(int rounds, const std::vector<std::string>& round,
                                const std::vector<std::string>& last) {
  std::vector<std::string> answers;
  for (int i = 0; i < rounds; ++i) answers.insert(answers.end(), round.begin(), round.end());
  answers.insert(answers.end(), last.begin(), last.end());
  return answers;
}

// Peak memory of a run of the main program: main menu, utilities menu, general help.
long MainProgramPeak(int rounds) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
  return PeakOf(MainProgram(), dir, Rounds(rounds, {"3", "4", "1", "", "0", "0"}, {"5"}), 0,
                "GENERAL HELP/TRAINING MENU OPTION #1");
}

// Peak memory of a run of the planning module: module screen, utilities/edit menu with a
// mode switch and a single-item edit, back to the module screen.
long ModulePeak(int rounds) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
  module::AnalysisData data;
  data.current.j1 = 2500;
  for (const FileRecord& file : module::EncodeDataFiles(data, module::FileSet::kSaved)) {
    dir.Write(file.name, file.record);
  }
  // The module hands back to the main program, which then ends at its closed input.
  return PeakOf(ModuleProgram(), dir, Rounds(rounds, {"2", "4", "J2", "1500", "2"}, {"3"}), 3,
                "RETURNING TO MAIN MENU");
}

class EnduranceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (KESTA_SANITIZED) GTEST_SKIP() << "the sanitizers hold freed memory on purpose";
    if (::access("/usr/bin/time", X_OK) != 0) GTEST_FAIL() << "needs GNU time (/usr/bin/time)";
  }
};

// The peak of a run varies by up to about 200 KiB with how the program's pages happen to
// be mapped, so each figure is the least of three runs, and the long run may exceed the
// short one by a fixed margin only. Anything kept per round grows by far more: 10,000
// rounds of a single screen's return address and frame, or of one small heap block,
// come to over 300 KiB.
constexpr long kMarginKiB = 256;

long LeastOfThree(long (*peak)(int), int rounds) {
  return std::min({peak(rounds), peak(rounds), peak(rounds)});
}

TEST_F(EnduranceTest, MainProgramMenusTenThousandTimes) {
  long short_run = LeastOfThree(MainProgramPeak, 100);
  long long_run = LeastOfThree(MainProgramPeak, 10000);
  EXPECT_LE(long_run, short_run + kMarginKiB) << short_run << " KiB vs " << long_run << " KiB";
}

TEST_F(EnduranceTest, ModuleMenusTenThousandTimes) {
  long short_run = LeastOfThree(ModulePeak, 100);
  long long_run = LeastOfThree(ModulePeak, 10000);
  EXPECT_LE(long_run, short_run + kMarginKiB) << short_run << " KiB vs " << long_run << " KiB";
}

}  // namespace
}  // namespace kesta::e2e
