#ifndef KESTA_MODULE_DATA_DATA_TEST_VALUES_H_
#define KESTA_MODULE_DATA_DATA_TEST_VALUES_H_

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "module/data/analysis_data.h"

// Shared by the tests of the data-file codec and of the load and save steps: every stored
// value of a data set, and a data set whose stored values all differ.
namespace kesta::module::data_testing {

inline uint32_t BitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline float FromBits(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Every number of the data set that is kept in a file, named for the messages.
struct SavedValue {
  std::string name;
  float* value;
};

inline std::vector<SavedValue> SavedValues(AnalysisData& d) {
  std::vector<SavedValue> values;
  for (auto [side, s] : {std::pair{"current ", &d.current}, std::pair{"proposed ", &d.proposed}}) {
    const std::pair<const char*, float*> members[] = {
        {"j1", &s->j1},
        {"j2", &s->j2},
        {"j3", &s->j3},
        {"j4", &s->j4},
        {"j5a", &s->j5a},
        {"j6", &s->j6},
        {"j7", &s->j7},
        {"j8", &s->j8},
        {"j9", &s->j9},
        {"j10", &s->j10},
        {"f1", &s->f1},
        {"f2", &s->f2},
        {"savings_income", &s->savings_income},
        {"ira_income", &s->ira_income},
        {"total_income", &s->total_income},
        {"net_rate", &s->net_rate},
        {"spare_rate1", &s->spare_rate1},
        {"spare_rate2", &s->spare_rate2},
        {"spare_rate3", &s->spare_rate3},
    };
    for (auto [name, value] : members) values.push_back({std::string(side) + name, value});
  }
  values.push_back({"reserved_number1", &d.reserved_number1});
  values.push_back({"reserved_number2", &d.reserved_number2});
  return values;
}

// A data set whose every saved number is different: value k is k + 1.
inline AnalysisData Numbered() {
  AnalysisData data;
  float k = 1;
  for (const SavedValue& v : SavedValues(data)) *v.value = k++;
  for (size_t i = 0; i < 10; ++i) {
    data.reserved_text1[i] = static_cast<uint8_t>('a' + i);
    data.reserved_text2[i] = static_cast<uint8_t>('A' + i);
  }
  return data;
}

}  // namespace kesta::module::data_testing

#endif  // KESTA_MODULE_DATA_DATA_TEST_VALUES_H_
