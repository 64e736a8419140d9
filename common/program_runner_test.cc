#include "common/program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e_harness.h"

namespace kesta {
namespace {

namespace fs = std::filesystem;

// The other program is looked for in the working directory first, then beside the
// running program.
TEST(FindProgramTest, WorkingDirectoryFirstThenBesideTheProgram) {
  struct FindCase {
    const char* name;
    bool in_working_directory;
    bool directory_in_working_directory;  // a directory of that name does not count
    bool beside_self;
    const char* found;  // "cwd", "self" or ""
  };
  const FindCase kTestCases[] = {
      {"in both", true, false, true, "cwd"},
      {"in the working directory only", true, false, false, "cwd"},
      {"beside the program only", false, false, true, "self"},
      {"a directory in the way", false, true, true, "self"},
      {"nowhere", false, false, false, ""},
  };
  fs::path old_cwd = fs::current_path();
  for (const FindCase& c : kTestCases) {
    e2e::WorkDir cwd;
    e2e::WorkDir bin;
    if (c.in_working_directory) cwd.Write("TAVORINM", {'x'});
    if (c.directory_in_working_directory) fs::create_directory(cwd.PathOf("TAVORINM"));
    if (c.beside_self) bin.Write("TAVORINM", {'x'});
    fs::current_path(cwd.path());
    std::string found = FindProgram("TAVORINM", bin.PathOf("TAVORIN"));
    fs::current_path(old_cwd);
    std::string expected = std::string(c.found) == "cwd"    ? "./TAVORINM"
                           : std::string(c.found) == "self" ? bin.PathOf("TAVORINM")
                                                            : "";
    EXPECT_EQ(found, expected) << c.name;
  }
}

}  // namespace
}  // namespace kesta
