#include "module/help/help_unit.h"

#include "common/control_record.h"
#include "common/titles.h"
#include "module/help/module_help.h"
#include "module/help/questionnaire.h"

namespace kesta::module::help {
namespace {

constexpr int kQuestionnaireRequest = 7;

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
  if (record.request_code == kQuestionnaireRequest) {
    RunQuestionnaireSide(console, files, record);
  } else {
    RunModuleHelpMenu(console, record.run_mode == kRegularMode);
  }
  console.Clear();
  console.Lines(kReturnScreen);
}

}  // namespace kesta::module::help
