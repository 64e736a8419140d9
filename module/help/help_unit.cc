#include "module/help/help_unit.h"

#include "common/control_record.h"
#include "module/help/module_help.h"

namespace kesta::module::help {

// Scaffolding until the questionnaire side lands: only the return screen.
void RunHelpAndQuestionnaireScreens(Console& console, FileSystem& files) {
  ControlRecord record = RecordRead(files);
  if (record.request_code != 7) RunModuleHelpMenu(console, record.run_mode == kRegularMode);
  console.Clear();
  console.BlankLines(3);
  console.Line("-----  RETURNING TO INCOME PROTECTION MODULE, WAIT FOR NEW SCREEN  -----");
}

}  // namespace kesta::module::help
