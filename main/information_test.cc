/*
 * Tests the main program's narrative, information pages, utilities item 2 and customer service
 * pages by running each against a Session of fakes and checking the screens it leaves. The fake
 * console's output is split into screens, and each page's frame is checked by line position:
 * opening rules and title, text lines, closing rule, and the pause line with the echoed answer.
 * Besides the screens, tests check the control record in memory, the record stored in the fake
 * file system, and how many writes were made. RecordingIo reads the stored record at every prompt,
 * so a test can see what resume_code the file held while each page was on the screen.
 */
#include "main/information.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "main/information_texts.h"
#include "main/main_state.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program {
namespace {

namespace texts = information_texts;

// The 79-hyphen rule is the one ShowPage draws around each information page; the 78-hyphen rule
// belongs to the customer service pages.
const std::string kRule79(79, '-');
const std::string kRule78(78, '-');
// The titles and the rule of every main program screen, shared with the other tests.
using testing::kPresentationTitle;
using testing::kRegularTitle;
using testing::kRule80;
constexpr const char* kDemoTitle = testing::kDemonstrationTitle;
// Regular information pages end with this pause and presentation pages with the marked one; the
// stop pause ends the first narrative page during the presentation. The trailing spaces are part
// of the prompt, and the echoed answer follows them on the same line.
constexpr char kPause[] = "Press Return to Continue:.....  ";
constexpr char kMarkedPause[] = ">>>>> Press Return to Continue:.....  ";
constexpr char kStopPause[] =
    ">>>>> Press Return to Continue (or Type z and Press Return to STOP):.....  ";

// The extra fields get nonzero values so that comparing whole records after a run shows that a
// store and read-back keeps them.
ControlRecord Regular() {
  ControlRecord r;
  r.run_mode = kRegularMode;
  r.module_mode = 1;
  r.request_code = 2;
  r.reserved_9 = 77;
  return r;
}
// Leaves run_mode at its default, so titles come out in demonstration or presentation form; tests
// pass steps 0, 13 and 21.
ControlRecord Presenting(int step) {
  ControlRecord r;
  r.module_mode = 2;
  r.request_code = 2;
  r.presentation_flag = 1;
  r.presentation_step = step;
  return r;
}

// A scripted console that also notes the stored resume_code at every prompt, to show
// what the control record holds while the pages are on the screen.
class RecordingIo : public FakeIo {
 public:
  RecordingIo(std::vector<std::string> answers, FileSystem& files)
      : FakeIo(std::move(answers)), files_(files) {}
  // Reads the file before handing over the answer, so stored_resume_codes gets exactly one entry
  // per prompt, in prompt order.
  ReadStatus ReadLine(std::string* line) override {
    stored_resume_codes.push_back(RecordRead(files_).resume_code);
    return FakeIo::ReadLine(line);
  }
  std::vector<int> stored_resume_codes;

 private:
  FileSystem& files_;
};

// Members are built in declaration order and each takes a reference to an earlier one: files
// before io, io before console, console before m.
struct Session {
  explicit Session(ControlRecord record, std::vector<std::string> answers = {})
      : io(std::move(answers), files) {
    // Sets the memory copy only; nothing is stored, so files.writes counts only writes by the code
    // under test or by the test itself.
    m.record = record;
  }
  FakeFileSystem files;
  RecordingIo io;
  Console console{io};
  Main m{console, files};
};

// Checks the frame of an information page: `opening` rule and title, `text_lines` lines of
// text, the closing rule and the pause with the answer "" echoed.
void ExpectPage(const std::string& screen, const char* title, size_t text_lines,
                const char* pause) {
  std::vector<std::string> lines = SplitLines(screen);
  // Three opening lines (rule, title, rule), the text, then the closing rule and the pause: for 19
  // text lines, 24 lines in all.
  ASSERT_EQ(lines.size(), 3 + text_lines + 2) << screen;
  EXPECT_EQ(lines[0], kRule79);
  EXPECT_EQ(lines[1], title);
  EXPECT_EQ(lines[2], kRule79);
  // No text line may equal the rule, so a page with one line too many or too few shows up as a
  // misplaced rule.
  for (size_t i = 3; i < 3 + text_lines; ++i) EXPECT_NE(lines[i], kRule79) << i;
  EXPECT_EQ(lines[3 + text_lines], kRule79);
  EXPECT_EQ(lines.back(), pause);
}

// The first companion page: utilities item 2's heading, then the page on the same screen.
void ExpectItem2Screen(const std::string& screen, const char* title, const char* pause) {
  std::vector<std::string> lines = SplitLines(screen);
  // Five heading lines (the 80-wide rule, the title, the rule, the item 2 heading and its
  // underline), the first companion page's 16 lines, then its closing rule and pause: 23 lines.
  ASSERT_EQ(lines.size(), 5u + 16 + 2) << screen;
  EXPECT_EQ(lines[0], kRule80);
  EXPECT_EQ(lines[1], title);
  EXPECT_EQ(lines[2], kRule80);
  EXPECT_EQ(lines[3], "Utilities Option 2 - Instructions for TOTAL PRELIMINARY FINANCIAL ANALYSIS");
  EXPECT_EQ(lines[4], std::string(73, '-'));
  for (size_t i = 5; i < 21; ++i) EXPECT_NE(lines[i], kRule79) << i;
  EXPECT_EQ(lines[21], kRule79);
  EXPECT_EQ(lines[22], pause);
}

// Builds the expected first page from the same text tables the code prints, with the ease-of-use
// lines spelled out. The pause is passed as a string so that presentation cases can append the
// echoed answer.
std::string NarrativePage1(const char* title, const std::string& pause) {
  std::vector<std::string> lines = {kRule80, title, kRule80};
  for (std::string_view line : texts::kNarrativeMaker) lines.emplace_back(line);
  lines.emplace_back("");
  for (std::string_view line : texts::kNarrativePurpose) lines.emplace_back(line);
  lines.insert(lines.end(),
               {"", "     The program was designed to be easy to use, even for those who do not",
                "have extensive experience with computers. The program Menus encompass all",
                "that you need to know to perform your own income protection needs analysis.",
                kRule80, pause});
  return JoinLines(lines);
}

TEST(NarrativeTest, RegularModeShowsTwoPagesThenTheDistributionPages) {
  // Five answers: the two narrative pauses and the three distribution pages.
  Session s(Regular(), std::vector<std::string>(5, ""));
  EXPECT_EQ(RunNarrative(s.m), Screen::kMainMenu);
  std::vector<std::string> screens = s.io.Screens();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_SCREEN_EQ(screens[0], NarrativePage1(kRegularTitle, kPause));

  std::vector<std::string> page2 = SplitLines(screens[1]);
  ASSERT_GE(page2.size(), 6u);
  EXPECT_LE(page2.size(), 25u);
  EXPECT_SCREEN_EQ(page2[0], kRule80);
  EXPECT_SCREEN_EQ(page2[1], kRegularTitle);
  EXPECT_SCREEN_EQ(page2[2], kRule80);
  EXPECT_EQ(page2[page2.size() - 2], kRule80);
  EXPECT_SCREEN_EQ(page2.back(), kPause);
  std::vector<std::string> points;
  // A point is a line that starts with a digit and a full stop; the second point must refer to
  // item 2.
  for (const std::string& line : page2) {
    if (line.size() > 2 && line[0] >= '1' && line[0] <= '9' && line[1] == '.')
      points.push_back(line);
  }
  ASSERT_EQ(points.size(), 4u);
  EXPECT_TRUE(points[1].starts_with("2. ") && points[1].find("item 2") != std::string::npos);

  ExpectPage(screens[2], kRegularTitle, 19, kPause);
  ExpectPage(screens[3], kRegularTitle, 19, kPause);
  ExpectPage(screens[4], kRegularTitle, 18, kPause);

  // The record is stored once, with resume_code 2, before the distribution pages; then it
  // is read back and only the memory copy of resume_code is cleared.
  EXPECT_EQ(s.io.stored_resume_codes, (std::vector<int>{0, 0, 2, 2, 2}));
  // One write only: the store before the distribution pages. Reloading the record afterwards only
  // reads.
  EXPECT_EQ(s.files.writes, 1);
  ControlRecord expected = Regular();
  EXPECT_EQ(s.m.record, expected);
  expected.resume_code = 2;
  EXPECT_EQ(RecordRead(s.files), expected);
}

TEST(NarrativeTest, DuringThePresentation) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    size_t screens;           // distribution pages follow when 5
    const char* pages_title;  // title of the distribution pages
    const char* pages_pause;
    int flag;
    int step;
  };
  // A "z" at page 1 makes RunNarrative clear the screen and return, so the second screen is empty.
  // "Z" at page 2 still shows the pages, but the stored flag is now 0, so they take the
  // demonstration title and the plain pause. After all Returns the flag stays on and RunNarrative
  // sets the step.
  const Case kTestCases[] = {
      {"all Return", {"", "", "", "", ""}, 5, kPresentationTitle, kMarkedPause, 1, 1},
      {"stopped at page 1", {"z"}, 2, nullptr, nullptr, 0, 0},
      {"stopped at page 2", {"", "Z", "", "", ""}, 5, kDemoTitle, kPause, 0, 0},
  };
  for (const Case& c : kTestCases) {
    Session s(Presenting(0), c.answers);
    EXPECT_EQ(RunNarrative(s.m), Screen::kMainMenu) << c.name;
    EXPECT_EQ(s.io.answers_left(), 0u) << c.name;
    std::vector<std::string> screens = s.io.Screens();
    ASSERT_EQ(screens.size(), c.screens) << c.name;
    // During the presentation, page 1 always ends with the stop pause and the first answer echoed
    // after it.
    EXPECT_SCREEN_EQ(screens[0], NarrativePage1(kPresentationTitle, kStopPause + c.answers[0]));
    if (c.screens == 2) {
      EXPECT_SCREEN_EQ(screens[1], "");  // cleared, then the main menu
    } else {
      ExpectPage(screens[2], c.pages_title, 19, c.pages_pause);
      ExpectPage(screens[4], c.pages_title, 18, c.pages_pause);
    }
    EXPECT_EQ(s.m.record.presentation_flag, c.flag) << c.name;
    EXPECT_EQ(s.m.record.presentation_step, c.step) << c.name;
    // The flag is checked on disk as well, so a stop must be stored, not only noted in memory.
    EXPECT_EQ(RecordRead(s.files).presentation_flag, c.flag) << c.name;
  }
}

TEST(NarrativeTest, StopLetterAtAnInformationPageIsNoNumber) {
  // The information pages ask through NumberPrompt, so "z" there is no stop. It brings "Redo from
  // start" and the pause again, which takes a sixth answer for five screens, and the flag stays 1.
  Session s(Presenting(0), {"", "", "z", "", "", ""});
  EXPECT_EQ(RunNarrative(s.m), Screen::kMainMenu);
  std::vector<std::string> screens = s.io.Screens();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_TRUE(screens[2].ends_with(std::string(kMarkedPause) + "z\nRedo from start\n" +
                                   kMarkedPause + "\n"));
  EXPECT_EQ(s.m.record.presentation_flag, 1);
}

TEST(InformationPagesTest, TakeModeFlagAndPagesFromTheStoredRecord) {
  struct Case {
    int run_mode, flag, resume_code;  // as stored
    const char* title;
    const char* pause;
    bool companion;
  };
  // Run mode 4 gives the regular title, and flag 1 gives the marked pause even in regular mode.
  // Flag 2 counts as off, and only resume_code 1 selects the companion pages.
  constexpr Case kTestCases[] = {
      {4, 0, 2, kRegularTitle, kPause, false},
      {4, 1, 1, kRegularTitle, kMarkedPause, true},
      {0, 1, 1, kPresentationTitle, kMarkedPause, true},
      {0, 1, 2, kPresentationTitle, kMarkedPause, false},
      {0, 0, 0, kDemoTitle, kPause, false},
      {0, 2, 7, kDemoTitle, kPause, false},
  };
  for (const Case& c : kTestCases) {
    ControlRecord stored;
    stored.run_mode = c.run_mode;
    stored.presentation_flag = c.flag;
    stored.resume_code = c.resume_code;
    // Memory says otherwise: the pages must go by the file.
    ControlRecord memory = Presenting(13);
    // Run mode and resume_code are flipped from the stored values, so a result that came from
    // memory would show the wrong title or the wrong pages.
    memory.run_mode = c.run_mode == 4 ? 0 : 4;
    memory.resume_code = c.resume_code == 1 ? 2 : 1;
    Session s(memory, {"", "", ""});
    RecordWrite(s.files, stored);
    ShowInformationPages(s.m);
    EXPECT_EQ(s.io.answers_left(), 0u);
    std::vector<std::string> screens = s.io.Screens();
    if (c.companion) {
      // The first page continues the screen that was there.
      ASSERT_EQ(screens.size(), 2u);
      // The first companion page opens without a clear, so its lines are the output before the
      // first form feed, and Screens() yields only the two later pages.
      std::vector<std::string> first =
          SplitLines(s.io.output().substr(0, s.io.output().find('\f')));
      ASSERT_EQ(first.size(), 16u + 2);
      EXPECT_EQ(first[16], kRule79);
      EXPECT_EQ(first[17], c.pause);
      ExpectPage(screens[0], c.title, 19, c.pause);
      ExpectPage(screens[1], c.title, 18, c.pause);
    } else {
      ASSERT_EQ(screens.size(), 3u);
      // Distribution pages each open with a clear, so the output begins with a form feed.
      EXPECT_EQ(s.io.output().find('\f'), 0u);
      ExpectPage(screens[0], c.title, 19, c.pause);
      ExpectPage(screens[1], c.title, 19, c.pause);
      ExpectPage(screens[2], c.title, 18, c.pause);
    }
    EXPECT_EQ(s.files.writes, 1);  // the test's own write only
    EXPECT_EQ(s.m.record, memory);
  }
}

TEST(UtilitiesItem2Test, CompanionPagesUnderTheHeadingWithResumeCodeOneStored) {
  ControlRecord record = Regular();
  // Whatever resume_code memory holds, RunUtilitiesItem2 stores the companion-page code, which
  // reads back as 1 at all three prompts.
  record.resume_code = 4;  // as read at a start that resumes here
  Session s(record, {"", "", ""});
  EXPECT_EQ(RunUtilitiesItem2(s.m), Screen::kUtilitiesEntry);
  std::vector<std::string> screens = s.io.Screens();
  ASSERT_EQ(screens.size(), 3u);
  ExpectItem2Screen(screens[0], kRegularTitle, kPause);
  ExpectPage(screens[1], kRegularTitle, 19, kPause);
  ExpectPage(screens[2], kRegularTitle, 18, kPause);
  EXPECT_EQ(s.io.stored_resume_codes, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(s.files.writes, 1);
  // After the pages, the memory copy is back to the plain regular record; only the stored one kept
  // the code.
  EXPECT_EQ(s.m.record, Regular());
}

TEST(UtilitiesItem2Test, DuringThePresentationThePagesUseTheMarkedPause) {
  Session s(Presenting(13), {"", "", ""});
  EXPECT_EQ(RunUtilitiesItem2(s.m), Screen::kUtilitiesEntry);
  std::vector<std::string> screens = s.io.Screens();
  ASSERT_EQ(screens.size(), 3u);
  ExpectItem2Screen(screens[0], kPresentationTitle, kMarkedPause);
  ExpectPage(screens[2], kPresentationTitle, 18, kMarkedPause);
  EXPECT_EQ(s.m.record, Presenting(13));
}

// Checks the three customer service pages of one round, starting at screens[first].
void ExpectServicePages(const std::vector<std::string>& screens, size_t first, const char* title,
                        const char* pause, const std::string& closing_prompt) {
  std::vector<std::string> page1 = SplitLines(screens.at(first));
  ASSERT_GE(page1.size(), 6u);
  EXPECT_SCREEN_EQ(page1[0], kRule78);
  EXPECT_SCREEN_EQ(page1[1], title);
  EXPECT_SCREEN_EQ(page1[2], kRule80);
  // Page 1 opens with OpenScreen's 78 rule. Below the title block come two 80 rules, after the
  // questions and after the terms, and the second of these directly precedes the pause.
  EXPECT_EQ(std::count(page1.begin() + 3, page1.end(), kRule80), 2);
  EXPECT_EQ(page1[page1.size() - 2], kRule80);
  EXPECT_SCREEN_EQ(page1.back(), pause);
  EXPECT_LE(page1.size(), 25u);

  std::vector<std::string> page2 = SplitLines(screens.at(first + 1));
  ASSERT_GE(page2.size(), 10u);
  EXPECT_SCREEN_EQ(page2[0], kRule80);
  EXPECT_SCREEN_EQ(page2[1], title);
  EXPECT_SCREEN_EQ(page2[2], kRule80);
  size_t n = page2.size();
  // Counting back from the pause: rule, three thanks lines, rule.
  EXPECT_SCREEN_EQ(page2[n - 6], kRule78);
  EXPECT_NE(page2[n - 5], kRule78);
  EXPECT_NE(page2[n - 3], kRule78);
  EXPECT_SCREEN_EQ(page2[n - 2], kRule78);
  EXPECT_SCREEN_EQ(page2.back(), pause);
  EXPECT_LE(n, 25u);

  std::vector<std::string> page3 = SplitLines(screens.at(first + 2));
  // The third page has no title: a 79 rule, 21 related lines, a 78 rule, and the closing prompt
  // with the answer echoed.
  ASSERT_EQ(page3.size(), 1u + 21 + 1 + 1);
  EXPECT_SCREEN_EQ(page3[0], kRule79);
  for (size_t i = 1; i <= 21; ++i) EXPECT_NE(page3[i], kRule78) << i;
  EXPECT_SCREEN_EQ(page3[22], kRule78);
  EXPECT_SCREEN_EQ(page3[23], closing_prompt);
}

TEST(CustomerServiceTest, ClosingPromptShowsThePagesAgainOnlyForMoreThanOne) {
  struct Case {
    const char* answer;
    bool again;
  };
  // RunCustomerService repeats when the number read is above 1, so "1.5" repeats while "", "0" and
  // "-3" end it. Each repeat round is closed with "0".
  constexpr Case kTestCases[] = {
      {"2", true},  {"1.5", true}, {"9", true},   {"1", false},
      {"0", false}, {"", false},   {"-3", false},
  };
  const std::string prompt(texts::kServiceClosingPrompt);
  for (const Case& c : kTestCases) {
    std::vector<std::string> answers = {"", "", c.answer};
    if (c.again) answers.insert(answers.end(), {"", "", "0"});
    Session s(Regular(), answers);
    EXPECT_EQ(RunCustomerService(s.m), Screen::kMainMenu) << c.answer;
    EXPECT_EQ(s.io.answers_left(), 0u) << c.answer;
    std::vector<std::string> screens = s.io.Screens();
    ASSERT_EQ(screens.size(), c.again ? 6u : 3u) << c.answer;
    ExpectServicePages(screens, 0, kRegularTitle, "Press Return to Continue:... ",
                       prompt + c.answer);
    if (c.again) {
      ExpectServicePages(screens, 3, kRegularTitle, "Press Return to Continue:... ", prompt + "0");
    }
    // Regular mode stores nothing here.
    EXPECT_EQ(s.files.writes, 0);
  }
}

TEST(CustomerServiceTest, DuringThePresentationAnyAnswerLeadsToTheMainMenu) {
  struct Case {
    const char* answer;
    int flag;
  };
  // During the presentation the closing prompt is a text prompt passed to StopCheck. Only "z"
  // clears the flag, and that stop is stored with one write.
  constexpr Case kTestCases[] = {{"", 1}, {"2", 1}, {"z", 0}};
  for (const Case& c : kTestCases) {
    Session s(Presenting(21), {"", "", c.answer});
    EXPECT_EQ(RunCustomerService(s.m), Screen::kMainMenu) << c.answer;
    std::vector<std::string> screens = s.io.Screens();
    ASSERT_EQ(screens.size(), 3u);
    ExpectServicePages(
        screens, 0, kPresentationTitle, ">>>>> Press Return to Continue:... ",
        ">>>>> Press Return for the MAIN MENU (or Type z and Press Return to STOP):.. " +
            std::string(c.answer));
    EXPECT_EQ(s.m.record.presentation_flag, c.flag) << c.answer;
    EXPECT_EQ(s.files.writes, c.flag == 0 ? 1 : 0) << c.answer;
  }
}

TEST(InformationTextsTest, PageLengthsAndLineWidths) {
  EXPECT_EQ(std::size(texts::kNarrativeMaker), 6u);
  EXPECT_EQ(std::size(texts::kNarrativePurpose), 8u);
  // These line counts are the ones ExpectPage and ExpectItem2Screen assume in the tests above.
  const size_t kDistribution[] = {19, 19, 18};
  const size_t kCompanion[] = {16, 19, 18};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts::kDistributionPages[i].size(), kDistribution[i]) << i;
    EXPECT_EQ(texts::kCompanionPages[i].size(), kCompanion[i]) << i;
  }
  std::vector<std::span<const std::string_view>> tables = {
      texts::kNarrativeMaker,   texts::kNarrativePurpose, texts::kNarrativeSuggestions,
      texts::kServiceQuestions, texts::kServiceTerms,     texts::kServiceOrdering,
      texts::kServiceThanks,    texts::kServiceRelated};
  for (auto page : texts::kDistributionPages) tables.push_back(page);
  for (auto page : texts::kCompanionPages) tables.push_back(page);
  for (std::span<const std::string_view> table : tables) {
    for (std::string_view line : table) EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_LE(texts::kServiceClosingPrompt.size() + 3, 80u);
}

}  // namespace
}  // namespace kesta::main_program
