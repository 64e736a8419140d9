// Test program for the terminal and pipe tests: the console of both programs, run the
// way they run it (RunProgram), with one number prompt and one text prompt.
#include <string>

#include "common/console.h"
#include "common/program_runner.h"

namespace {

constexpr char kUsage[] =
    "kesta_console_probe - exercises the KESTA console for its tests\n"
    "\n"
    "Usage: kesta_console_probe\n"
    "\n"
    "Asks for a number and for a text and shows both. Printing would go to the\n"
    "file or device named by KESTA_PRINTER, or to LPT1.PRN when it is unset or\n"
    "empty.\n";

kesta::Outcome Probe(kesta::Console& console, kesta::FileSystem&) {
  console.Clear();
  console.Line("KESTA CONSOLE PROBE");
  float number = console.NumberPrompt("Number:  ");
  console.Text("Number was ");
  console.NumberLine(number, "######.##");
  std::string text = console.TextPrompt("Text:  ");
  console.Line("Text was \"" + text + "\"");
  return kesta::Outcome::kExit;
}

}  // namespace

int main(int argc, char** argv) {
  kesta::ProgramInfo info{"kesta_console_probe", "", kUsage};
  return kesta::RunProgram(argc, argv, info, Probe);
}
