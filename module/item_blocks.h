#ifndef KESTA_MODULE_ITEM_BLOCKS_H_
#define KESTA_MODULE_ITEM_BLOCKS_H_

#include <functional>
#include <string_view>

#include "module/module_state.h"

namespace kesta::module {

// What an answer at an entry prompt does to the data set: the entry rule of the prompt,
// and what the block computes from the new value at once.
using AnswerEffect = std::function<void(AnalysisData& data, float answer)>;

// Asks `prompt` until the answer can be taken, applies `effect` to the data set and
// returns the answer. An answer that would turn a finite figure of the analysis into an
// infinite or NaN one (KeepsFiguresFinite) gives "Redo from start" and the prompt again.
float AskAnswer(Module& m, std::string_view prompt, const AnswerEffect& effect);

// The item blocks of the input screens. Each shows one questionnaire item and asks for
// it: in current mode for the current value, in current versus proposed mode for the
// proposed value beside the current one. The data entry sequence runs them screen by
// screen; the utilities/edit menu runs one of them on its own as a single-item edit
// (m.single_item set). A value is stored as soon as its prompt is answered.

// The items that share the standard block.
enum class StandardItem { kJ1, kJ2, kJ3, kJ4, kJ7, kJ8 };

// Where the spouse block begins: at the J5 question, or (single-item edit of J5A) at the
// J5A lines with both spouse answers yes.
enum class SpouseEntry { kQuestion, kAmount };

void RunStandardBlock(Module& m, StandardItem item);
void RunSpouseBlock(Module& m, SpouseEntry entry);  // J5 and J5A
void RunOtherIncomeBlock(Module& m);                // J6
// J9, with the monthly income on savings computed right after the balance's prompt. A
// single-item edit ends before the block's closing blank line.
void RunSavingsBlock(Module& m);
// J10, with the monthly income on IRA computed right after the balance's prompt.
void RunPensionBlock(Module& m);

// The start of an input screen: clear screen, in demonstration mode the sample data set
// again (unless `reload_sample` is false), the planner title block and the input heading
// of the mode.
void DrawScreenStart(Module& m, bool reload_sample);

// The confirmation closing an entry screen: a blank line, a rule of `rule_width` hyphens
// and the confirmation prompt. True when the answer is exactly 1 (show it again).
bool AsksToReedit(Module& m, int rule_width);

}  // namespace kesta::module

#endif  // KESTA_MODULE_ITEM_BLOCKS_H_
