#include <functional>
#include <initializer_list>

#include "module/screens/economic_assumptions.h"
#include "module/screens/item_blocks.h"
#include "module/screens/module_state.h"
#include "module/screens/questionnaire_items.h"

namespace kesta::module {
namespace {

void RunItems(Module& m,
              std::initializer_list<std::reference_wrapper<const QuestionnaireItem>> items) {
  for (const QuestionnaireItem& item : items) RunItemBlock(m, item, BlockRun::kInSequence);
}

// The items of input screen `screen`, after its screen start.
void RunScreenItems(Module& m, int screen) {
  switch (screen) {
    case 1:
      return RunItems(m, {ItemOf("J1"), ItemOf("J2")});
    case 2:
      return RunItems(m, {ItemOf("J3"), ItemOf("J4")});
    case 3:
      return RunItems(m, {ItemOf("J5"), ItemOf("J6")});
    case 4:
      return RunItems(m, {ItemOf("J7"), ItemOf("J8")});
    case 5:
      // In current versus proposed mode J10 has a screen of its own.
      if (m.proposed_mode()) return RunItems(m, {ItemOf("J9")});
      return RunItems(m, {ItemOf("J9"), ItemOf("J10")});
    default:
      return RunItems(m, {ItemOf("J10")});
  }
}

}  // namespace

// The data entry sequence: the economic assumptions screen, then input screens 1 to 5
// (current mode) or 1 to 6 (current versus proposed mode). Each screen is shown again
// while its confirmation is answered with 1.
Screen RunDataEntry(Module& m) {
  RunEconomicAssumptionsScreen(m);
  const int last_screen = m.proposed_mode() ? 6 : 5;
  int screen = 1;
  bool reload_sample = true;
  while (screen <= last_screen) {
    DrawScreenStart(m, reload_sample);
    reload_sample = true;
    RunScreenItems(m, screen);
    bool again = AsksToReedit(m, 78);
    if (screen == 5 && m.proposed_mode()) {
      // Screen 5's own confirmation leads to screen 6 (or screen 5 again) with the values
      // just entered: the one screen start without the demonstration reload.
      reload_sample = false;
    }
    if (!again) ++screen;
  }
  m.console.Clear();
  return Screen::kModuleScreen;
}

}  // namespace kesta::module
