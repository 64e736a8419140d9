#ifndef KESTA_MODULE_SCREENS_ITEM_BLOCKS_H_
#define KESTA_MODULE_SCREENS_ITEM_BLOCKS_H_

#include <functional>
#include <string_view>

#include "module/screens/module_state.h"
#include "module/screens/questionnaire_items.h"

namespace kesta::module {

// What an answer at an entry prompt does to the data set: the entry rule of the prompt,
// and what the block computes from the new value at once.
using AnswerEffect = std::function<void(AnalysisData& data, float answer)>;

// Asks `prompt` until the answer can be taken, applies `effect` to the data set and
// returns the answer. An answer that would turn a finite figure of the analysis into an
// infinite or NaN one (KeepsFiguresFinite) gives "Redo from start" and the prompt again.
float AskAnswer(Module& m, std::string_view prompt, const AnswerEffect& effect);

// Where an item block runs: on a screen of the data entry sequence (the economic
// assumptions screen included), or on its own as a single-item edit from the
// utilities/edit menu.
enum class BlockRun { kInSequence, kSingleItem };

// The block of `item` (its Block kind): shows the item and asks for it, in current mode
// for the current value, in current versus proposed mode for the proposed value beside
// the current one, with the item's blank lines before and after it. A value is stored as
// soon as its prompt is answered.
void RunItemBlock(Module& m, const QuestionnaireItem& item, BlockRun run);

// The start of an input screen: clear screen, in demonstration mode the sample data set
// again (unless `reload_sample` is false), the planner title block and the input heading
// of the mode.
void DrawScreenStart(Module& m, bool reload_sample);

// The confirmation closing an entry screen: a blank line, a rule of `rule_width` hyphens
// and the confirmation prompt. True when the answer is exactly 1 (show it again).
bool AsksToReedit(Module& m, int rule_width);

}  // namespace kesta::module

#endif  // KESTA_MODULE_SCREENS_ITEM_BLOCKS_H_
