/*
 * Works out the settings for the questionnaire side, then runs that side as a loop over screens.
 * Each screen function returns the next screen, and the loop stops at kLeave. Preparation takes
 * the mode and the printer set-up from the control record. Only in current versus proposed mode
 * does it load the one current situation that the later prints note.
 */
#include "module/help/questionnaire.h"

#include "module/data/analysis_data.h"
#include "module/data/data_files.h"
#include "module/help/questionnaire_screens.h"

namespace kesta::module::help {
namespace {

// Item and note lines start at column 6 on the blank form and at column 1 with current data noted.
// LabelColumn picks between the two.
constexpr int kBlankLabelColumn = 6;
constexpr int kNotedLabelColumn = 1;

// The current situation of the data set the module has just handed over.
Situation ReadHandedOverSituation(FileSystem& files) {
  // The whole hand-over file set is read into a local AnalysisData, and only its current situation
  // is kept.
  AnalysisData data;
  ReadDataFiles(files, FileSet::kHandOver, &data);
  return data.current;
}

Situation SampleSituation() {
  AnalysisData sample;
  LoadSampleDataSet(&sample);
  return sample.current;
}

}  // namespace

int LabelColumn(QuestionnaireKind kind) {
  return kind == QuestionnaireKind::kBlank ? kBlankLabelColumn : kNotedLabelColumn;
}

QuestionnaireSettings PrepareQuestionnaire(FileSystem& files, const ControlRecord& record) {
  QuestionnaireSettings settings;
  settings.regular = IsRegular(record);
  settings.laser = IsLaserPrinter(record);
  // In current mode the kind stays kBlank and no file is read, so `current` keeps its default
  // value, which the blank forms never print.
  if (!IsCurrentVersusProposed(record)) return settings;
  settings.kind = QuestionnaireKind::kCurrentDataNoted;
  // Regular mode notes the data the module has just handed over. Demonstration mode notes the
  // sample data set instead.
  settings.current = settings.regular ? ReadHandedOverSituation(files) : SampleSituation();
  return settings;
}

QuestionnaireScreen Prepare(QuestionnaireSide& q) {
  // The settings are stored in the shared side object, so the menu and print screens that follow
  // all read the same values.
  q.settings = PrepareQuestionnaire(q.files, q.record);
  return QuestionnaireScreen::kMenu;
}

void RunQuestionnaireSide(Console& console, FileSystem& files, const ControlRecord& record) {
  QuestionnaireSide q(console, files, record);
  QuestionnaireScreen screen = QuestionnaireScreen::kPrepare;
  // kPrepare runs once, first, and hands over to the menu. After that the screen functions pass
  // control among themselves until one of them returns kLeave.
  while (screen != QuestionnaireScreen::kLeave) {
    switch (screen) {
      case QuestionnaireScreen::kPrepare:
        screen = Prepare(q);
        break;
      case QuestionnaireScreen::kMenu:
        screen = ShowQuestionnaireMenu(q);
        break;
      case QuestionnaireScreen::kDataSheet:
        screen = PrintDataSheet(q);
        break;
      case QuestionnaireScreen::kQuestionnaire:
        screen = PrintQuestionnaire(q);
        break;
      case QuestionnaireScreen::kLeave:
        break;
    }
  }
}

}  // namespace kesta::module::help
