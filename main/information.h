#ifndef KESTA_MAIN_INFORMATION_H_
#define KESTA_MAIN_INFORMATION_H_

#include "main/main_state.h"

namespace kesta::main_program {

// The information pages: the companion-program pages when the stored resume_code is
// kResumeCompanionPages, the distribution pages otherwise. Works from the stored control
// record alone (run mode, presentation flag, resume_code), so callers store the record
// first; changes nothing.
void ShowInformationPages(Main& m);

}  // namespace kesta::main_program

#endif  // KESTA_MAIN_INFORMATION_H_
