#ifndef KESTA_MODULE_ENTRY_RULES_H_
#define KESTA_MODULE_ENTRY_RULES_H_

namespace kesta::module {

// How an answer at an entry prompt changes its value.

// The zero entry rule of every amount and proposed rate prompt: a positive answer
// replaces the value, except that exactly 1 sets it to 0 (so 0 can be entered while
// Return keeps the value); 0 (just Return) and negative answers leave it as it was.
void ApplyZeroEntry(float answer, float* value);

// The rule of the current F1 and F2 prompts in current mode: 0 leaves the value, 1 sets
// it to 0, and any other answer, negative ones included, becomes the value.
void ApplyCurrentRateRule(float answer, float* value);

}  // namespace kesta::module

#endif  // KESTA_MODULE_ENTRY_RULES_H_
