/*
 * Answers a program's command line in the manner of GNU tools: each argument is an operand, the
 * "--" end marker, or an option, and the first option met decides the whole answer. Long options
 * match by exact name or by a prefix that fits one option alone, through ReadLongOption. Any other
 * argument with one leading dash is refused by its first letter. Fault wraps every fault in the
 * two-line message with status kExitUsage, and an empty CommandLineAnswer means start the screens.
 */
#include "common/command_line.h"

#include <optional>
#include <string_view>
#include <vector>

#include "common/program_end.h"

namespace kesta {
namespace {

constexpr char kVersionLine[] = "KESTA 3.0\n";

enum class Option { kHelp, kVersion };

struct LongOption {
  const char* name;
  Option option;
};

constexpr LongOption kLongOptions[] = {{"help", Option::kHelp}, {"version", Option::kVersion}};

// What one option argument asks for: an option, or the fault that ends the program.
struct Reading {
  std::optional<Option> option;
  std::string fault;  // the GNU wording, without the program name
};

// A long option named in full or by a prefix that fits one option alone.
Reading ReadLongOption(std::string_view argument) {
  std::string_view text = argument.substr(2);
  size_t equals = text.find('=');
  // With no '=', equals is npos and the whole text is the name; "--=x" gives an empty name, a
  // prefix of every option, hence the ambiguous fault.
  std::string_view name = text.substr(0, equals);
  std::vector<const LongOption*> matches;
  for (const LongOption& option : kLongOptions) {
    // An exact name drops any prefix matches gathered so far and ends the search.
    if (name == option.name) {
      matches = {&option};
      break;
    }
    if (std::string_view(option.name).starts_with(name)) matches.push_back(&option);
  }
  if (matches.empty()) return {{}, "unrecognized option '" + std::string(argument) + "'"};
  if (matches.size() > 1) {
    std::string fault = "option '" + std::string(argument) + "' is ambiguous; possibilities:";
    for (const LongOption* option : matches) fault += " '--" + std::string(option->name) + "'";
    return {{}, fault};
  }
  // The argument is refused only once the name resolves, so "--he=x" names '--help' in full.
  if (equals != std::string_view::npos) {
    return {{}, "option '--" + std::string(matches[0]->name) + "' doesn't allow an argument"};
  }
  return {matches[0]->option, ""};
}

// A lone "-" is an operand.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

Reading ReadOption(std::string_view argument) {
  if (argument.starts_with("--")) return ReadLongOption(argument);
  // There are no short options: the first letter is the fault.
  return {{}, "invalid option -- '" + std::string(1, argument[1]) + "'"};
}

CommandLineAnswer Fault(const std::string& name, const std::string& fault) {
  return {false, kExitUsage, "",
          name + ": " + fault + "\nTry '" + name + " --help' for more information.\n"};
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& args, const std::string& name,
                                    const std::string& usage) {
  std::optional<std::string> operand;
  bool options_ended = false;
  for (const std::string& argument : args) {
    if (options_ended || !IsOption(argument)) {
      // Operands don't stop the scan, so a later option still answers first; only the first
      // operand is kept for the fault.
      if (!operand) operand = argument;
    } else if (argument == "--") {
      options_ended = true;
    } else {
      Reading reading = ReadOption(argument);
      if (!reading.option) return Fault(name, reading.fault);
      if (*reading.option == Option::kHelp) return {false, kExitNormal, usage, ""};
      return {false, kExitNormal, kVersionLine, ""};
    }
  }
  if (operand) return Fault(name, "extra operand '" + *operand + "'");
  return {};
}

}  // namespace kesta
