#ifndef KESTA_MAIN_MAIN_PROGRAM_H_
#define KESTA_MAIN_MAIN_PROGRAM_H_

#include "common/console.h"
#include "common/file_system.h"
#include "common/program_runner.h"

namespace kesta::main_program {

// Runs the main program from its start-up until the exit or the hand-over to the
// planning module.
Outcome RunMainProgram(Console& console, FileSystem& files);

}  // namespace kesta::main_program

#endif  // KESTA_MAIN_MAIN_PROGRAM_H_
