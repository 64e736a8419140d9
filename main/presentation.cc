#include "main/main_state.h"

namespace kesta::main_program {

// Scaffolding: the automatic presentation comes with its own change.
Screen MenuPresentationPrompt(Main&) { return Screen::kMainMenu; }

}  // namespace kesta::main_program
