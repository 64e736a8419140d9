#ifndef KESTA_TESTS_ENTRY_TEST_FIXTURE_H_
#define KESTA_TESTS_ENTRY_TEST_FIXTURE_H_

#include <string>
#include <vector>

#include "common/console.h"
#include "common/control_record.h"
#include "module/screens/module_state.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"

// Shared by the tests of the entry screens and the utilities/edit menu: a module on a
// scripted console and an in-memory working directory.
namespace kesta::module::entry_testing {

inline std::string Dashes(int count) { return std::string(count, '-'); }

// `count` answers of just Return.
inline std::vector<std::string> Returns(int count) { return std::vector<std::string>(count); }

// The answer lists one after the other.
inline std::vector<std::string> Script(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every value of a situation, in a fixed order, so that two situations compare whole.
inline std::vector<float> AllValues(const Situation& s) {
  return {s.j1,
          s.j2,
          s.j3,
          s.j4,
          s.j5a,
          s.j6,
          s.j7,
          s.j8,
          s.j9,
          s.j10,
          s.f1,
          s.f2,
          s.savings_income,
          s.ira_income,
          s.total_income,
          s.net_rate,
          s.after_tax_rate,
          s.spare_rate1,
          s.spare_rate2,
          s.spare_rate3};
}

struct ModuleFixture {
  explicit ModuleFixture(int run_mode = kRegularMode, int module_mode = kCurrentMode) {
    m.record.run_mode = run_mode;
    m.record.module_mode = module_mode;
  }

  void Answers(const std::vector<std::string>& answers) {
    for (const std::string& answer : answers) io.Answer(answer);
  }

  FakeIo io;
  Console console{io};
  FakeFileSystem files;
  Module m{console, files};
};

}  // namespace kesta::module::entry_testing

#endif  // KESTA_TESTS_ENTRY_TEST_FIXTURE_H_
