#include "main/main_program.h"

#include "common/control_record.h"

namespace kesta::main_program {

Outcome RunMainProgram(Console& console, FileSystem& files) {
  ControlRecord record = RecordRead(files);
  (void)record;
  console.Clear();
  console.Line("KESTA - INCOME PROTECTION FINANCIAL PLANNER");
  float choice = console.NumberPrompt("Type 2 for the planning module, Return to end:  ");
  return choice == 2 ? Outcome::kStartOtherProgram : Outcome::kExit;
}

}  // namespace kesta::main_program
