#ifndef KESTA_MODULE_HELP_QUESTIONNAIRE_SCREENS_H_
#define KESTA_MODULE_HELP_QUESTIONNAIRE_SCREENS_H_

#include "common/console.h"
#include "common/control_record.h"
#include "common/file_system.h"
#include "module/help/questionnaire.h"

namespace kesta::module::help {

// The screens of the questionnaire side. Each screen function returns the next one;
// RunQuestionnaireSide loops over them until kLeave.
enum class QuestionnaireScreen {
  kPrepare,        // preparation, then the menu
  kMenu,           // questionnaire print menu
  kDataSheet,      // printer-ready question and printing of the data sheet
  kQuestionnaire,  // printer-ready questions and printing of the two pages
  kLeave,          // back to the unit, which shows the return screen
};

// What the questionnaire side holds while it runs; nothing of it outlives the unit.
struct QuestionnaireSide {
  QuestionnaireSide(Console& c, FileSystem& f, const ControlRecord& r)
      : console(c), files(f), record(r) {}

  Console& console;
  FileSystem& files;
  ControlRecord record;  // as the unit read it
  QuestionnaireSettings settings;
};

QuestionnaireScreen Prepare(QuestionnaireSide& q);                // questionnaire.cc
QuestionnaireScreen ShowQuestionnaireMenu(QuestionnaireSide& q);  // questionnaire_menu.cc
QuestionnaireScreen PrintDataSheet(QuestionnaireSide& q);         // questionnaire_print.cc
QuestionnaireScreen PrintQuestionnaire(QuestionnaireSide& q);     // questionnaire_print.cc

}  // namespace kesta::module::help

#endif  // KESTA_MODULE_HELP_QUESTIONNAIRE_SCREENS_H_
