#include "module/help/questionnaire.h"

#include "module/analysis_data.h"
#include "module/help/questionnaire_screens.h"

namespace kesta::module::help {
namespace {

constexpr int kBlankLabelColumn = 6;
constexpr int kNotedLabelColumn = 1;

CurrentValues ReadHandOverValues(FileSystem& files) {
  AnalysisData data;
  ReadDataFiles(files, FileSet::kHandOver, &data);
  const Situation& c = data.current;
  return {.j1 = c.j1,
          .j2 = c.j2,
          .j3 = c.j3,
          .j4 = c.j4,
          .j5a = c.j5a,
          .j6 = c.j6,
          .j7 = c.j7,
          .j8 = c.j8,
          .j9 = c.j9,
          .j10 = c.j10,
          .f1 = c.f1,
          .f2 = c.f2};
}

}  // namespace

int LabelColumn(QuestionnaireKind kind) {
  return kind == QuestionnaireKind::kBlank ? kBlankLabelColumn : kNotedLabelColumn;
}

QuestionnaireSettings PrepareQuestionnaire(FileSystem& files, const ControlRecord& record) {
  QuestionnaireSettings settings;
  settings.regular = IsRegular(record);
  settings.laser = IsLaserPrinter(record);
  if (!IsCurrentVersusProposed(record)) return settings;
  settings.kind = QuestionnaireKind::kCurrentDataNoted;
  settings.values = settings.regular ? ReadHandOverValues(files) : kSampleCurrentValues;
  return settings;
}

QuestionnaireScreen Prepare(QuestionnaireSide& q) {
  q.settings = PrepareQuestionnaire(q.files, q.record);
  return QuestionnaireScreen::kMenu;
}

void RunQuestionnaireSide(Console& console, FileSystem& files, const ControlRecord& record) {
  QuestionnaireSide q(console, files, record);
  QuestionnaireScreen screen = QuestionnaireScreen::kPrepare;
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
