#include "module/help/module_help.h"

namespace kesta::module::help {

// Scaffolding: the module help/training menu comes with its own change; until then the
// unit returns at once.
void RunModuleHelpMenu(Console&, bool) {}

}  // namespace kesta::module::help
