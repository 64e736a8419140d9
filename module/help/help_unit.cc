/*
 * Reads the control record and, by its request code, runs either the questionnaire print side or
 * the module help menu, then clears and prints the return notice. PrintModuleTitleBlock draws the
 * heading that both menus begin with.
 */
#include "module/help/help_unit.h"

#include "common/control_record.h"
#include "common/titles.h"
#include "module/help/module_help.h"
#include "module/help/questionnaire.h"

namespace kesta::module::help {
namespace {

// The three empty entries print as blank lines above the notice.
constexpr std::string_view kReturnScreen[] = {
    "",
    "",
    "",
    "-----  RETURNING TO INCOME PROTECTION MODULE, WAIT FOR NEW SCREEN  -----",
};

}  // namespace

void PrintModuleTitleBlock(Console& console, bool regular) {
  console.Rule(79);
  console.Line(titles::For(regular, false));
}

void RunHelpAndQuestionnaireScreens(Console& console, FileSystem& files) {
  const ControlRecord record = RecordRead(files);
  if (record.request_code == kRequestQuestionnaire) {
    RunQuestionnaireSide(console, files, record);
  } else {
    RunModuleHelpMenu(console, IsRegular(record));
  }
  console.Clear();
  console.Lines(kReturnScreen);
}

}  // namespace kesta::module::help
