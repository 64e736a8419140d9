#include "main/main_program.h"

#include "common/control_record.h"

namespace kesta::main_program {

// Scaffolding until the main menu lands: the start-up question, then regular mode ends
// and demonstration mode starts the planning module.
Outcome RunMainProgram(Console& console, FileSystem& files) {
  ControlRecord record = RecordRead(files);
  console.Clear();
  console.Line("Type 1 & Press Return for DEMONSTRATION Program or");
  float answer = console.NumberPrompt(
      "                                 Just Press Return for REGULAR Program:....  ");
  record.run_mode = answer == 1 ? kDemonstrationMode : kRegularMode;
  record.module_mode = 2;
  record.resume_code = 3;
  RecordWrite(files, record);
  return answer == 1 ? Outcome::kStartOtherProgram : Outcome::kExit;
}

}  // namespace kesta::main_program
