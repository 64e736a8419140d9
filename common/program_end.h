#ifndef KESTA_COMMON_PROGRAM_END_H_
#define KESTA_COMMON_PROGRAM_END_H_

#include <stdexcept>
#include <string>

namespace kesta {

// The three ways a program ends other than by its own menus. Library code throws them;
// only the program's top level (RunProgram) catches them and ends the process.

// A device or disk failure. what() is the error text shown to the user ("Disk full").
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& text) : std::runtime_error(text) {}
};

// Standard input was closed while the program waited for an answer.
struct EndOfInput {};

// The break key (Ctrl-C) was pressed while the program waited for an answer.
struct BreakKey {};

// Exit statuses of both programs.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitEndOfInput = 3;
inline constexpr int kExitBreak = 130;

}  // namespace kesta

#endif  // KESTA_COMMON_PROGRAM_END_H_
