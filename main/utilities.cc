#include "main/main_state.h"

namespace kesta::main_program {

// Scaffolding: the utilities menu and its items come with their own change; until then
// each leads back to the main menu.
Screen RunUtilitiesEntry(Main&) { return Screen::kMainMenu; }
Screen ShowUtilitiesMenu(Main&) { return Screen::kMainMenu; }
Screen RunUtilitiesItem2(Main&) { return Screen::kMainMenu; }
Screen RunPrinterSetUp(Main&) { return Screen::kMainMenu; }
Screen RunGeneralHelp(Main&) { return Screen::kMainMenu; }
Screen RunLicence(Main&) { return Screen::kMainMenu; }

}  // namespace kesta::main_program
