#ifndef KESTA_MODULE_HELP_QUESTIONNAIRE_H_
#define KESTA_MODULE_HELP_QUESTIONNAIRE_H_

#include "common/console.h"
#include "common/control_record.h"
#include "common/file_system.h"
#include "module/data/analysis_data.h"

namespace kesta::module::help {

// `questionnaire kind`: a blank questionnaire in current mode, the current situation's
// values noted beside the blanks in current versus proposed mode.
enum class QuestionnaireKind { kBlank, kCurrentDataNoted };

// Everything the questionnaire menu and the printed forms depend on.
struct QuestionnaireSettings {
  QuestionnaireKind kind = QuestionnaireKind::kBlank;
  bool regular = false;  // regular mode: the questionnaire title has no "(SAMPLE)"
  bool laser = false;    // laser printer set-up: other blank-line counts
  Situation current;     // the situation noted; filled for current data noted only
};

// `label column`: the printer column every item and note line of the questionnaire
// begins at: 6 for the blank questionnaire, 1 with current data noted.
int LabelColumn(QuestionnaireKind kind);

// The preparation of the questionnaire side: the kind from the module mode and, with
// current data noted, the current situation: the sample data set's in demonstration mode,
// the hand-over files the module has just written in regular mode. Nothing is read in
// current mode.
QuestionnaireSettings PrepareQuestionnaire(FileSystem& files, const ControlRecord& record);

// The questionnaire side of the unit: the preparation, then the questionnaire print menu
// and its print runs until just Return at the menu. The caller shows the return screen.
void RunQuestionnaireSide(Console& console, FileSystem& files, const ControlRecord& record);

}  // namespace kesta::module::help

#endif  // KESTA_MODULE_HELP_QUESTIONNAIRE_H_
