#include "main/main_state.h"

namespace kesta::main_program {

// Scaffolding: the narrative and the customer service pages come with their own change;
// until then each leads back to the main menu.
Screen RunNarrative(Main&) { return Screen::kMainMenu; }
Screen RunCustomerService(Main&) { return Screen::kMainMenu; }

}  // namespace kesta::main_program
