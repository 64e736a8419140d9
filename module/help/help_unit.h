#ifndef KESTA_MODULE_HELP_HELP_UNIT_H_
#define KESTA_MODULE_HELP_HELP_UNIT_H_

#include "common/console.h"
#include "common/file_system.h"

namespace kesta::module::help {

// `run help and questionnaire screens`: reads the control record itself and shows the
// questionnaire print menu when request_code is kRequestQuestionnaire, the module help/training
// menu otherwise; ends with the return screen. Writes no file.
void RunHelpAndQuestionnaireScreens(Console& console, FileSystem& files);

// The module title block that both menus of the unit begin with: 79 hyphens, then the
// title of the run mode.
void PrintModuleTitleBlock(Console& console, bool regular);

}  // namespace kesta::module::help

#endif  // KESTA_MODULE_HELP_HELP_UNIT_H_
