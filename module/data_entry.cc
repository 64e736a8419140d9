#include "module/economic_assumptions.h"
#include "module/item_blocks.h"
#include "module/module_state.h"

namespace kesta::module {
namespace {

// The blocks of input screen `screen` after its screen start.
void RunScreenBlocks(Module& m, int screen) {
  switch (screen) {
    case 1:
      RunStandardBlock(m, StandardItem::kJ1);
      m.console.Line();
      RunStandardBlock(m, StandardItem::kJ2);
      break;
    case 2:
      m.console.Line();
      RunStandardBlock(m, StandardItem::kJ3);
      m.console.Line();
      RunStandardBlock(m, StandardItem::kJ4);
      break;
    case 3:
      RunSpouseBlock(m, SpouseEntry::kQuestion);
      RunOtherIncomeBlock(m);
      break;
    case 4:
      RunStandardBlock(m, StandardItem::kJ7);
      m.console.Line();
      RunStandardBlock(m, StandardItem::kJ8);
      break;
    case 5:
      RunSavingsBlock(m);
      // In current versus proposed mode the pension block has a screen of its own.
      if (!m.proposed_mode()) RunPensionBlock(m);
      break;
    default:
      RunPensionBlock(m);
      break;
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
    RunScreenBlocks(m, screen);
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
