#ifndef KESTA_MODULE_HELP_QUESTIONNAIRE_H_
#define KESTA_MODULE_HELP_QUESTIONNAIRE_H_

#include "common/console.h"
#include "common/control_record.h"
#include "common/file_system.h"

namespace kesta::module::help {

// `questionnaire kind`: a blank questionnaire in current mode, the current situation's
// values noted beside the blanks in current versus proposed mode.
enum class QuestionnaireKind { kBlank, kCurrentDataNoted };

// `current values`: the current situation's twelve questionnaire items.
struct CurrentValues {
  float j1 = 0;
  float j2 = 0;
  float j3 = 0;
  float j4 = 0;
  float j5a = 0;
  float j6 = 0;
  float j7 = 0;
  float j8 = 0;
  float j9 = 0;
  float j10 = 0;
  float f1 = 0;
  float f2 = 0;
};

// The current situation of the sample data set, noted in demonstration mode whatever the
// user typed in the module.
inline constexpr CurrentValues kSampleCurrentValues = {
    .j1 = 9000,
    .j2 = 1500,
    .j3 = 0,
    .j4 = 1000,
    .j5a = 2667,
    .j6 = 650,
    .j7 = 0,
    .j8 = 0,
    .j9 = 173200,
    .j10 = 311000,
    .f1 = 10,
    .f2 = 35,
};

// Everything the questionnaire menu and the printed forms depend on.
struct QuestionnaireSettings {
  QuestionnaireKind kind = QuestionnaireKind::kBlank;
  bool regular = false;  // regular mode: the questionnaire title has no "(SAMPLE)"
  bool laser = false;    // laser printer set-up: other blank-line counts
  CurrentValues values;  // filled for current data noted only
};

// `label column`: the printer column every item and note line of the questionnaire
// begins at: 6 for the blank questionnaire, 1 with current data noted.
int LabelColumn(QuestionnaireKind kind);

// The preparation of the questionnaire side: the kind from the module mode and, with
// current data noted, the current values: the sample constants in demonstration mode,
// the hand-over files the module has just written in regular mode. Nothing is read in
// current mode.
QuestionnaireSettings PrepareQuestionnaire(FileSystem& files, const ControlRecord& record);

// The questionnaire side of the unit: the preparation, then the questionnaire print menu
// and its print runs until just Return at the menu. The caller shows the return screen.
void RunQuestionnaireSide(Console& console, FileSystem& files, const ControlRecord& record);

}  // namespace kesta::module::help

#endif  // KESTA_MODULE_HELP_QUESTIONNAIRE_H_
