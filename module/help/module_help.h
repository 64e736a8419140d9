#ifndef KESTA_MODULE_HELP_MODULE_HELP_H_
#define KESTA_MODULE_HELP_MODULE_HELP_H_

#include "common/console.h"

namespace kesta::module::help {

// The module help/training menu and its screens. The unit has already printed nothing
// of it; the menu clears the screen and draws itself. Returns when the user answers 0 at
// the menu (the unit then shows its return screen).
void RunModuleHelpMenu(Console& console, bool regular_mode);

}  // namespace kesta::module::help

#endif  // KESTA_MODULE_HELP_MODULE_HELP_H_
