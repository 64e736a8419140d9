/*
 * Prints a 79-hyphen rule, then the planner title naming regular or demonstration mode.
 */
#include "module/screens/module_state.h"

namespace kesta::module {

void PrintPlannerTitleBlock(Module& m) {
  m.console.Rule(79);
  m.console.Line(m.regular() ? "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE"
                             : "KESTA - DISABILITY INSURANCE PLANNER - DEMONSTRATION MODE");
}

}  // namespace kesta::module
