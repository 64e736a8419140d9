// The module help/training menu and its help topic screens 1, 3, 5 and 6.

#include <span>

#include "module/help/help_unit.h"
#include "module/help/module_help_screens.h"

namespace kesta::module::help::training {

namespace {

// Below the module title block.
constexpr std::string_view kMenu[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU",
    Rule<'-', 25>(),
    "",
    "       1. GENERAL:  EXPLAIN PURPOSE OF MODULE",
    "",
    "       2. MODULE OPTIONS MENU: EXPLAIN SELECTED OPTION",
    "",
    "       3. SPECIAL FEATURES: SPECIAL OPTION AND INPUT FEATURES",
    "",
    "       4. MODULE UTILITIES/EDIT MENU: EXPLAIN SELECTED OPTION",
    "",
    "       5. EXPLANATIONS: RATIONAL FOR COMPUTATIONS IN MODULE",
    "",
    "       6. NORMAL PROBLEMS: WHAT USUALLY CAUSES INACCURATE RESULTS",
    "",
    Rule<'-', 79>(),
    "Type Number of OPTION DESIRED and Press Return or",
};
// Answering 0 (just Return) here ends the help loop through kDone and leaves the unit.
constexpr std::string_view kMenuPrompt =
    "             Just Press Return for INCOME PROTECTION MODULE Screen & Menu:. ";

// Topic 1 is also the screen for answers that name no option, such as negatives and fractions.
constexpr std::string_view kTopic1[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU OPTION #1. GENERAL:",
    Rule<'-', 45>(),
    "",
    "     The INCOME PROTECTION MODULE shows whether your available financial",
    "resources would provide the MONTHLY INCOME REQUIRED if you were disabled.",
    "",
    "     Disability planning is the most often overlooked area of financial",
    "planning, and most people do not know what benefits they would receive.",
    "Yet, by health insurance industry figures, anyone over age 21 has a one in",
    "three chance of being disabled before retirement.  The definition of",
    "disability, the waiting period before benefits start, the benefit period",
    "and the other factors of each policy should be reviewed with an experienced",
    "insurance representative.",
    "",
    Rule<'-', 79>(),
};

constexpr std::string_view kTopic3[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU OPTION #3. SPECIAL FEATURES:",
    Rule<'-', 54>(),
    "",
    "     After the Economic Assumptions F(1) and F(2) are entered, the AFTER-TAX",
    "RATE to be used in the computations is displayed.  This rate is applied to",
    "the total of Savings, Investments, IRA, Keogh and Pensions to show the part",
    "of the monthly income they would provide.",
    "",
    "     All current data are shown at each input.  Just Pressing Return keeps",
    "the figure shown, Typing 1 and Pressing Return changes the figure to zero,",
    "and any other amount typed replaces it.",
    "",
    "     The Module returns in the Mode last used, CURRENT or PROPOSED, except in",
    "Demonstration Mode, where PROPOSED is shown first, and when the Desired",
    "Income J(1) is zero, when the CURRENT Mode is shown first.",
    "",
    Rule<'-', 79>(),
};

constexpr std::string_view kTopic5[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU OPTION #5. EXPLANATIONS:",
    Rule<'-', 50>(),
    "",
    " COMPUTED AFTER-TAX RATE OF RETURN: THE ASSUMED BEFORE TAX RATE OF RETURN (F1)",
    "       TIMES 1-THE ASSUMED MARGINAL TAX BRACKET (F2).",
    "",
    " MARGINAL TAX BRACKET: THE RATE THE NEXT DOLLAR OF INCOME IS TAXED.",
    "",
    " AMOUNT EXCESS OR -DIFICIENCY: MONTHLY AMOUNTS OF INCOME OVER OR (-) SHORT",
    "   OF THE DESIRED INCOME PER MONTH, IF DISABLED.",
    "",
    Rule<'-', 79>(),
};

constexpr std::string_view kTopic6[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU OPTION #6. NORMAL PROBLEMS:",
    Rule<'-', 53>(),
    "",
    "  USING YEARLY FIGURES INSTEAD OF MONTHLY FIGURES.",
    "",
    "  NOT CONSIDERING THE WAITING PERIOD FOR BENEFITS TO START.",
    "",
    "  NOT CONSIDERING RESIDUAL DISABILITY IF NOT 100% DISABLED.",
    "",
    "  NOT KNOWING OR UNDERSTANDING BENEFITS AVAILABLE.",
    "",
    Rule<'-', 79>(),
};

// All four topic screens share this prompt, and any answer returns to the menu.
constexpr std::string_view kTopicPrompt = "Press Return for MODULE HELP/TRAINING MENU:....  ";

// kTopic1 serves both its own screen and any Screen value not listed.
std::span<const std::string_view> TopicText(Screen topic) {
  switch (topic) {
    case Screen::kTopic3:
      return kTopic3;
    case Screen::kTopic5:
      return kTopic5;
    case Screen::kTopic6:
      return kTopic6;
    default:
      return kTopic1;
  }
}

}  // namespace

// An answer of 0 ends the help, 2 and 4 open the options and edit menu help, and anything above 6
// redraws. Then 3, 5 and 6 pick their topic, and whatever is left (1, -3, 2.5) shows topic 1.
// Because 2 and 4 are tested before the topics, they never reach TopicText.
Screen ShowMenu(Console& console, bool regular_mode) {
  console.Clear();
  // The title block comes right after the clear, so only this menu, and not the topic or edit help
  // screens, starts with the module title.
  PrintModuleTitleBlock(console, regular_mode);
  console.Lines(kMenu);
  float answer = console.NumberPrompt(kMenuPrompt);
  if (answer == 0) return Screen::kDone;
  // The next screen draws on this cleared screen, because ShowTopic does not clear it again.
  console.Clear();
  if (answer == 2) return Screen::kOptionsMenu;
  if (answer == 4) return Screen::kEditMenu;
  // This test comes before the topic tests, so 7 or 6.5 redraws the menu instead of falling
  // through to topic 1.
  if (answer > 6) return Screen::kMenu;
  if (answer == 3) return Screen::kTopic3;
  if (answer == 5) return Screen::kTopic5;
  if (answer == 6) return Screen::kTopic6;
  return Screen::kTopic1;  // 1, a negative number, a fraction
}

// Prints below the clear made by ShowMenu, which is why every topic text begins with its own rule.
Screen ShowTopic(Console& console, Screen topic) {
  console.Lines(TopicText(topic));
  console.NumberPrompt(kTopicPrompt);
  return Screen::kMenu;
}

}  // namespace kesta::module::help::training
