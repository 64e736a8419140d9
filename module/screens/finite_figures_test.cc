// Answers that would make a figure of the analysis infinite or NaN are refused at the
// prompt; answers whose figures stay finite are taken as always.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "module/screens/economic_assumptions.h"
#include "module/screens/item_blocks.h"
#include "tests/entry_test_fixture.h"

namespace kesta::module {
namespace {

using entry_testing::ModuleFixture;

// Stored values only: the cases put these into the data set as a loaded file could, and no answer
// below types them.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each wrapper runs one item block in sequence, so that it has the same shape as
// RunEconomicAssumptionsScreen and fits the run pointer of FigureCase.
void RunJ1(Module& m) { RunItemBlock(m, ItemOf("J1"), BlockRun::kInSequence); }
void RunJ4(Module& m) { RunItemBlock(m, ItemOf("J4"), BlockRun::kInSequence); }
void RunSpouse(Module& m) { RunItemBlock(m, ItemOf("J5"), BlockRun::kInSequence); }
void RunJ9(Module& m) { RunItemBlock(m, ItemOf("J9"), BlockRun::kInSequence); }

// One scenario. Setup seeds the stored data before any prompt, and the answers are fed in order.
// Refused counts the answers that must come back with Redo from start. Side and field are pointers
// to members that pick the one value checked afterwards.
struct FigureCase {
  const char* name;
  int mode;
  void (*setup)(AnalysisData&);
  void (*run)(Module&);
  std::vector<std::string> answers;
  int refused;  // answers followed by "Redo from start"
  Situation AnalysisData::*side;
  float Situation::*field;
  float after;  // the field once the block has taken its answers
};

// Most cases pair an answer whose figure would leave float range (about 3.4e38) with a finite one
// that follows it. The cases with refused 0 show where a large or non-finite result is still
// taken.
const FigureCase kTestCases[] = {
    // At an amount prompt.
    {"total would overflow",
     kCurrentMode,
     [](AnalysisData& d) { d.current.j2 = 3.4e38f; },
     RunJ4,
     {"3.4e38", "1e30"},
     1,
     &AnalysisData::current,
     &Situation::j4,
     1e30f},
    {"finite total beyond the screen mask",
     kCurrentMode,
     [](AnalysisData& d) { d.current.j2 = 1200; },
     RunJ4,
     {"150000"},
     0,
     &AnalysisData::current,
     &Situation::j4,
     150000},
    {"deficiency would overflow, total finite (negative rate of return)",
     kCurrentMode,
     [](AnalysisData& d) { d.current.savings_income = -3e38f; },
     RunJ1,
     {"3e38", "1e37"},
     1,
     &AnalysisData::current,
     &Situation::j1,
     1e37f},
    {"change of the incomes would overflow",
     kCurrentVersusProposedMode,
     [](AnalysisData& d) {
       // With the current income at -3e38, a proposed balance of 3e38 gives an income near 3e38.
       // The change between the two, about 6e38, is beyond float range, while 2000 keeps it
       // finite.
       d.current.savings_income = -3e38f;
       d.proposed.after_tax_rate = 1200;  // the income equals the balance
     },
     RunJ9,
     {"3e38", "2000"},
     1,
     &AnalysisData::proposed,
     &Situation::j9,
     2000},
    {"monthly income would overflow, total already infinite",
     kCurrentMode,
     [](AnalysisData& d) {
       // The stored J3 already makes the total infinite, so the refusal at J9 comes from the
       // monthly income itself, which 3e38 at this rate would overflow.
       d.current.j3 = kInfinity;
       d.current.after_tax_rate = 1e10f;
     },
     RunJ9,
     {"3e38", "12"},
     1,
     &AnalysisData::current,
     &Situation::j9,
     12},
    {"total already infinite from a stored value",
     kCurrentMode,
     [](AnalysisData& d) {
       // The total is infinite before any answer, so an answer that leaves it infinite is not
       // blamed: 3.4e38 is taken at the first try.
       d.current.j2 = 3.4e38f;
       d.current.j3 = kInfinity;
     },
     RunJ4,
     {"3.4e38"},
     0,
     &AnalysisData::current,
     &Situation::j4,
     3.4e38f},
    {"Return keeps a stored infinite balance",
     kCurrentMode,
     [](AnalysisData& d) {
       // Only the balance is non-finite here. An empty answer keeps it, and that must not count as
       // a refused answer.
       d.current.j9 = kInfinity;
       d.current.after_tax_rate = 6.5f;
       d.current.savings_income = 938;
     },
     RunJ9,
     {""},
     0,
     &AnalysisData::current,
     &Situation::j9,
     kInfinity},
    {"no spouse income would overflow the total",
     kCurrentMode,
     [](AnalysisData& d) {
       // The two large amounts stay within range only while J5A cancels one of them (3e38 + 3e38 -
       // 3e38). Answering 1 would drop the spouse income, so it is redone. Return then answers yes
       // and keeps -3e38, and the last Return continues.
       d.current.j2 = 3e38f;
       d.current.j4 = 3e38f;
       d.current.j5a = -3e38f;
     },
     RunSpouse,
     {"1", "", ""},
     1,
     &AnalysisData::current,
     &Situation::j5a,
     -3e38f},
    // At a rate prompt: F1, F2 and the confirmation of the economic assumptions screen.
    {"after-tax rate would overflow",
     kCurrentMode,
     [](AnalysisData& d) {
       // One of the two huge rate answers is redone, since together they would put the after-tax
       // rate out of float range. F2 ends at its stored 35, and the last answer confirms the
       // screen.
       d.current.f1 = 10;
       d.current.f2 = 35;
     },
     RunEconomicAssumptionsScreen,
     {"3.4e38", "-3.4e38", "", ""},
     1,
     &AnalysisData::current,
     &Situation::f2,
     35},
    {"income of the savings at the new rate would overflow",
     kCurrentMode,
     [](AnalysisData& d) {
       // With the stored balance of 173200, an F1 of 3e38 would overflow the savings income
       // computed at the new rate. 12 is taken, Return keeps F2 and the last answer confirms.
       d.current.j9 = 173200;
       d.current.f1 = 10;
       d.current.f2 = 35;
     },
     RunEconomicAssumptionsScreen,
     {"3e38", "12", "", ""},
     1,
     &AnalysisData::current,
     &Situation::f1,
     12},
    {"change of the net rates would overflow",
     kCurrentVersusProposedMode,
     [](AnalysisData& d) {
       // The current F1 near the float limit is what one of these answers would push the change of
       // the net rates past. The proposed F2 still ends at 50.
       d.current.f1 = 3e38f;
       d.proposed.f1 = 10;
       d.proposed.f2 = 35;
     },
     RunEconomicAssumptionsScreen,
     {"3e38", "200", "50", ""},
     1,
     &AnalysisData::proposed,
     &Situation::f2,
     50},
    {"negative finite rate",
     kCurrentMode,
     [](AnalysisData& d) {
       // A negative rate is not refused for its sign: with the balance of 173200 the income stays
       // finite, so -3e30 is stored as typed.
       d.current.f1 = 10;
       d.current.f2 = 35;
       d.current.j9 = 173200;
     },
     RunEconomicAssumptionsScreen,
     {"-3e30", "", ""},
     0,
     &AnalysisData::current,
     &Situation::f1,
     -3e30f},
};

// Counts every occurrence of the redo message. Restarting the search one character past each match
// finds the next one without counting the same one twice.
int CountRedo(const std::string& output) {
  int count = 0;
  for (size_t at = output.find("Redo from start\n"); at != std::string::npos;
       at = output.find("Redo from start\n", at + 1)) {
    ++count;
  }
  return count;
}

TEST(FiniteFiguresTest, AnswersThatWouldMakeAFigureNonFiniteAreRedone) {
  for (const FigureCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    ModuleFixture f(kRegularMode, c.mode);
    c.setup(f.m.data);
    f.Answers(c.answers);
    c.run(f.m);
    // No answer may be left over, so every refused answer must have been asked again for its
    // scripted replacement to be read.
    EXPECT_EQ(f.io.answers_left(), 0u);
    EXPECT_EQ(CountRedo(f.io.output()), c.refused) << f.io.output();
    // The two pointers to members pick the situation first and then the figure of the case.
    EXPECT_EQ(f.m.data.*c.side.*c.field, c.after);
  }
}

// A figure that a stored file made NaN is not the answers' fault: Return keeps the value,
// and F2 is judged only on what it changes.
TEST(FiniteFiguresTest, StoredNaNRateIsKept) {
  ModuleFixture f;
  f.m.data.current.f1 = kNaN;
  f.m.data.current.f2 = 35;
  // Return keeps the NaN F1, and 20 replaces F2 although the after-tax rate stays NaN. The last
  // Return confirms the screen.
  f.Answers({"", "20", ""});
  RunEconomicAssumptionsScreen(f.m);
  EXPECT_EQ(f.io.answers_left(), 0u);
  EXPECT_EQ(CountRedo(f.io.output()), 0) << f.io.output();
  EXPECT_EQ(f.m.data.current.f2, 20);
  EXPECT_TRUE(std::isnan(f.m.data.current.f1));
  EXPECT_TRUE(std::isnan(f.m.data.current.after_tax_rate));
  // The stored NaN reaches the screen as this text after the F1 label.
  EXPECT_NE(f.io.output().find("Computations):.... %NaN%\n"), std::string::npos) << f.io.output();
}

}  // namespace
}  // namespace kesta::module
