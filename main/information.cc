// The program narrative, the information pages, utilities item 2 and the customer
// service pages.
#include "main/information.h"

#include <span>
#include <string_view>

#include "common/titles.h"
#include "main/information_texts.h"

namespace kesta::main_program {
namespace {

namespace texts = information_texts;

// What the information pages take from the stored control record.
struct PageSettings {
  bool regular = false;
  bool presentation = false;
  bool companion_pages = false;
};

std::string_view PageTitle(const PageSettings& s) { return titles::For(s.regular, s.presentation); }

// One information page. The first companion page continues the screen of utilities
// item 2, so it has no opening of its own.
void ShowPage(Main& m, const PageSettings& s, std::span<const std::string_view> lines,
              bool opening) {
  if (opening) {
    m.console.Clear();
    m.console.Rule(79);
    m.console.Line(PageTitle(s));
    m.console.Rule(79);
  }
  m.console.Lines(lines);
  m.console.Rule(79);
  m.console.NumberPrompt(s.presentation ? texts::kPresentationPagePause : texts::kPagePause);
}

// The pause of the customer service pages.
void ServicePause(Main& m) {
  m.console.NumberPrompt(m.presentation_runs() ? texts::kPresentationServicePause
                                               : texts::kServicePause);
}

// One round of the three customer service pages, up to the closing prompt.
void ShowServicePages(Main& m) {
  OpenScreen(m, 78);
  m.console.Lines(texts::kServiceQuestions);
  m.console.Rule(80);
  m.console.Lines(texts::kServiceTerms);
  m.console.Rule(80);
  ServicePause(m);

  OpenScreen(m, 80);
  m.console.Lines(texts::kServiceOrdering);
  m.console.Rule(78);
  m.console.Lines(texts::kServiceThanks);
  m.console.Rule(78);
  ServicePause(m);

  m.console.Clear();
  m.console.Rule(79);
  m.console.Lines(texts::kServiceRelated);
  m.console.Rule(78);
}

// Stores `resume_code` for the pages, shows them and reloads the record; the code is
// then cleared in memory only.
void ShowStoredPages(Main& m, int resume_code) {
  m.record.resume_code = resume_code;
  RecordWrite(m.files, m.record);
  ShowInformationPages(m);
  m.record = RecordRead(m.files);
  m.record.resume_code = kResumeIntroduction;
}

}  // namespace

void ShowInformationPages(Main& m) {
  ControlRecord stored = RecordRead(m.files);
  PageSettings s{IsRegular(stored), IsPresentationOn(stored),
                 stored.resume_code == kResumeCompanionPages};
  if (s.companion_pages) {
    bool first = true;
    for (std::span<const std::string_view> page : texts::kCompanionPages) {
      ShowPage(m, s, page, !first);
      first = false;
    }
  } else {
    for (std::span<const std::string_view> page : texts::kDistributionPages) {
      ShowPage(m, s, page, true);
    }
  }
}

Screen RunNarrative(Main& m) {
  OpenScreen(m, 80);
  if (m.presentation_runs()) m.record.presentation_step = kTourModule;
  m.console.Lines(texts::kNarrativeMaker);
  m.console.Line();
  m.console.Lines(texts::kNarrativePurpose);
  m.console.Line();
  m.console.Lines(texts::kNarrativeEaseOfUse);
  m.console.Rule(80);
  ContinuePause(m);

  m.console.Clear();
  if (m.presentation_stopped == 1) return Screen::kMainMenu;
  m.console.Rule(80);
  PrintTitleLine(m);
  m.console.Lines(texts::kNarrativeSuggestions);
  m.console.Rule(80);
  ContinuePause(m);

  ShowStoredPages(m, kResumeDistribution);
  return Screen::kMainMenu;
}

Screen RunUtilitiesItem2(Main& m) {
  OpenScreen(m, 80);
  m.console.Line(texts::kItem2Heading);
  m.console.Rule(texts::kItem2HeadingRule);
  ShowStoredPages(m, kResumeCompanionPages);
  return Screen::kUtilitiesEntry;
}

Screen RunCustomerService(Main& m) {
  for (;;) {
    ShowServicePages(m);
    if (m.presentation_runs()) {
      StopCheck(m, m.console.TextPrompt(texts::kPresentationServiceClosingPrompt));
      return Screen::kMainMenu;
    }
    if (m.console.NumberPrompt(texts::kServiceClosingPrompt) <= 1) return Screen::kMainMenu;
  }
}

}  // namespace kesta::main_program
