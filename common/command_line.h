#ifndef KESTA_COMMON_COMMAND_LINE_H_
#define KESTA_COMMON_COMMAND_LINE_H_

#include <string>
#include <vector>

namespace kesta {

// What a program does with its command line: start its screens (no arguments), or
// answer at once and end with `status`, writing `output` to standard output and
// `errors` to standard error.
struct CommandLineAnswer {
  bool start_screens = true;
  int status = 0;
  std::string output;
  std::string errors;
};

// Reads the arguments after the program name the way GNU tools do. The options are
// --help (prints `usage`) and --version, each also as an unambiguous abbreviation
// (--h, --vers); the first of them wins, as does the first bad option. "--" ends the
// options. Any argument left over is an extra operand. A fault is told in the GNU
// wording, naming the program by its plain `name`, followed by
// "Try 'NAME --help' for more information.", with status 2.
CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& args, const std::string& name,
                                    const std::string& usage);

}  // namespace kesta

#endif  // KESTA_COMMON_COMMAND_LINE_H_
