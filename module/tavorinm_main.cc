// TAVORINM: the income protection planning module.
#include "common/program_runner.h"
#include "module/module_program.h"

namespace {

constexpr char kUsage[] =
    "TAVORINM - KESTA income protection planning module\n"
    "\n"
    "Usage: TAVORINM\n"
    "\n"
    "The planning module is started by the main program TAVORIN (main menu option 2)\n"
    "and hands back to it when you leave; start TAVORIN rather than this program.\n"
    "It keeps its files in the working directory: OPNS.CTR (control record),\n"
    "DISA.DAT to DISD.DAT (saved analysis) and DISF.DAT to DISI.DAT (hand-over files).\n"
    "One copy of KESTA runs per working directory: another started there refuses.\n"
    "Printing goes to the file or device named by KESTA_PRINTER (a value starting\n"
    "with '|' is a command that takes each print job), or to LPT1.PRN when it is unset.\n";

}  // namespace

int main(int argc, char** argv) {
  kesta::ProgramInfo info{"TAVORINM", "TAVORIN", kUsage};
  return kesta::RunProgram(argc, argv, info, kesta::module::RunModule);
}
