#include "module/module_state.h"

namespace kesta::module {

// Scaffolding: this screen comes with its own change; until then the choice leads back
// to the module screen.
Screen RunDataEntry(Module&) { return Screen::kModuleScreen; }

}  // namespace kesta::module
