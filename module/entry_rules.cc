/*
 * Applies an entry prompt's answer to its stored value, with the answer 1 standing for zero.
 */
#include "module/entry_rules.h"

namespace kesta::module {

void ApplyZeroEntry(float answer, float* value) {
  if (answer > 0) *value = answer == 1 ? 0 : answer;
}

void ApplyCurrentRateRule(float answer, float* value) {
  if (answer != 0) *value = answer == 1 ? 0 : answer;
}

}  // namespace kesta::module
