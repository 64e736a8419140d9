// TAVORIN: the KESTA main program.
#include "common/program_runner.h"
#include "main/main_program.h"

namespace {

// The usage text handed to RunProgram. It names the files the program keeps in the working
// directory and the KESTA_PRINTER rules, and it documents the only two options.
constexpr char kUsage[] =
    "TAVORIN - KESTA income protection (disability insurance) financial planner\n"
    "\n"
    "Usage: TAVORIN [--help | --version]\n"
    "\n"
    "Start it without arguments in the working directory that holds your analysis.\n"
    "It keeps its files there: OPNS.CTR (control record), DISA.DAT to DISD.DAT\n"
    "(saved analysis) and DISF.DAT to DISI.DAT (hand-over files). The planning\n"
    "module TAVORINM is started from the main menu and hands back when you leave.\n"
    "One copy of KESTA runs per working directory: another started there refuses.\n"
    "Printing goes to the file or device named by KESTA_PRINTER (a value starting\n"
    "with '|' is a command that takes each print job, and pdf:DIR writes each job\n"
    "as a PDF file into DIR); when KESTA_PRINTER is unset or empty, it goes to\n"
    "LPT1.PRN.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

// Entry point of TAVORIN. All argument handling and the program's run are left to RunProgram.
int main(int argc, char** argv) {
  // The program's name, the name of the planning module that the usage text says the main menu
  // starts, and the usage text.
  kesta::ProgramInfo info{"TAVORIN", "TAVORINM", kUsage};
  // RunMainProgram is passed in as the main program's body. Whatever RunProgram returns becomes
  // the process exit status.
  return kesta::RunProgram(argc, argv, info, kesta::main_program::RunMainProgram);
}
