#ifndef KESTA_MODULE_MODULE_PROGRAM_H_
#define KESTA_MODULE_MODULE_PROGRAM_H_

#include "common/console.h"
#include "common/file_system.h"
#include "common/program_runner.h"

namespace kesta::module {

// Runs the planning module from its start sequence until it hands back to the main
// program.
Outcome RunModule(Console& console, FileSystem& files);

}  // namespace kesta::module

#endif  // KESTA_MODULE_MODULE_PROGRAM_H_
