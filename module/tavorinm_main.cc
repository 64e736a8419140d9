// TAVORINM: the income protection planning module.
#include "common/program_runner.h"
#include "module/module_program.h"

namespace {

// The usage text goes to RunProgram with the program's names. Besides the two options, it tells a
// user to start TAVORIN instead, names the files the module keeps in the working directory, and
// says how KESTA_PRINTER picks where printing goes.
constexpr char kUsage[] =
    "TAVORINM - KESTA income protection planning module\n"
    "\n"
    "Usage: TAVORINM [--help | --version]\n"
    "\n"
    "Start TAVORIN rather than this program: the main program starts the planning\n"
    "module from its main menu (option 2), and the module hands back when you leave.\n"
    "It keeps its files in the working directory: OPNS.CTR (control record),\n"
    "DISA.DAT to DISD.DAT (saved analysis) and DISF.DAT to DISI.DAT (hand-over\n"
    "files). One copy of KESTA runs per working directory: another started there\n"
    "refuses. Printing goes to the file or device named by KESTA_PRINTER (a value\n"
    "starting with '|' is a command that takes each print job, and pdf:DIR writes\n"
    "each job as a PDF file into DIR); when KESTA_PRINTER is unset or empty, it\n"
    "goes to LPT1.PRN.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  kesta::ProgramInfo info{"TAVORINM", "TAVORIN", kUsage};
  // RunProgram gets the arguments, these names and RunModule as the module's entry, and its result
  // becomes the exit status.
  return kesta::RunProgram(argc, argv, info, kesta::module::RunModule);
}
