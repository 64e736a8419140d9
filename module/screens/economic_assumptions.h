#ifndef KESTA_MODULE_SCREENS_ECONOMIC_ASSUMPTIONS_H_
#define KESTA_MODULE_SCREENS_ECONOMIC_ASSUMPTIONS_H_

#include "module/screens/module_state.h"

namespace kesta::module {

// The economic assumptions screen: the blocks of F1 and F2, then the after-tax rates they
// give. The data entry sequence and utilities/edit menu item 1 run it whole; single-item
// edits of F1 and F2 run their block and the rate lines (edit_menu.cc).

// The whole screen, shown again while its confirmation is answered with 1.
void RunEconomicAssumptionsScreen(Module& m);

// Clear screen, planner title block and the screen's heading.
void DrawEconomicAssumptionsHeading(Module& m);

// Computes the after-tax rate of the current situation (and, in current versus proposed
// mode, of the proposed one), stores it also as the net rate of return, and shows it.
// The monthly incomes keep their values until J9 and J10 are entered again.
void ShowAfterTaxRates(Module& m);

// The screen's confirmation; true when the answer is exactly 1.
bool AsksToReeditAssumptions(Module& m);

}  // namespace kesta::module

#endif  // KESTA_MODULE_SCREENS_ECONOMIC_ASSUMPTIONS_H_
