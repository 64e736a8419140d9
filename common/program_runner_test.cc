#include "common/program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e_harness.h"

namespace kesta {
namespace {

namespace fs = std::filesystem;

// The other program is looked for beside the running program first, then in the working
// directory: a program of that name planted in a client's directory is not run.
TEST(FindProgramTest, BesideTheProgramFirstThenTheWorkingDirectory) {
  struct FindCase {
    const char* name;
    bool in_working_directory;
    bool beside_self;
    bool directory_beside_self;  // a directory of that name does not count
    bool self_known;             // false: the running program's path has no directory
    const char* found;           // "cwd", "self" or ""
  };
  const FindCase kTestCases[] = {
      {"in both", true, true, false, true, "self"},
      {"beside the program only", false, true, false, true, "self"},
      {"in the working directory only", true, false, false, true, "cwd"},
      {"a directory in the way", true, false, true, true, "cwd"},
      {"own directory unknown", true, false, false, false, "cwd"},
      {"nowhere", false, false, false, true, ""},
  };
  fs::path old_cwd = fs::current_path();
  for (const FindCase& c : kTestCases) {
    e2e::WorkDir cwd;
    e2e::WorkDir bin;
    if (c.in_working_directory) cwd.Write("TAVORINM", {'x'});
    if (c.beside_self) bin.Write("TAVORINM", {'x'});
    if (c.directory_beside_self) fs::create_directory(bin.PathOf("TAVORINM"));
    fs::current_path(cwd.path());
    std::string found = FindProgram("TAVORINM", c.self_known ? bin.PathOf("TAVORIN") : "TAVORIN");
    fs::current_path(old_cwd);
    std::string expected = std::string(c.found) == "cwd"    ? "./TAVORINM"
                           : std::string(c.found) == "self" ? bin.PathOf("TAVORINM")
                                                            : "";
    EXPECT_EQ(found, expected) << c.name;
  }
}

}  // namespace
}  // namespace kesta
