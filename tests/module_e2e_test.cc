// The planning module run as a real program: hand-over and its failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/control_record.h"
#include "tests/e2e_harness.h"
#include "tests/screen_match.h"

namespace kesta::e2e {
namespace {

TEST(ModuleProgramTest, MissingMainProgramIsFatalAfterTheRecordIsStored) {
  WorkDir dir;
  std::filesystem::copy_file(ModuleProgram(), dir.PathOf("TAVORINM"));
  StoreRecord(dir, SessionRecord(kDemonstrationMode, kCurrentVersusProposedMode));
  RunResult result = e2e::Run(dir.PathOf("TAVORINM"), dir, {"3", "x"});
  EXPECT_EQ(result.status, 1) << result.output;
  ASSERT_FALSE(result.screens.empty());
  EXPECT_SCREEN_EQ(result.screens.back(),
                   "\n\n\n-----  RETURNING TO MAIN MENU, WAIT FOR NEW SCREEN  -----\n"
                   "File not found\n"
                   "Hit any key to return to system\n");
  Bytes stored = dir.Read("OPNS.CTR");
  EXPECT_EQ(DecodeControlRecord(stored).resume_code, 3);
}

// Each program starts the other from its own directory: a program of that name planted
// in the working directory is not run, whichever way the hand-over goes.
TEST(ModuleProgramTest, ProgramPlantedInTheWorkingDirectoryIsNotRun) {
  struct PlantedCase {
    const char* planted;
    std::string started;
    std::vector<std::string> answers;  // through the module and back, then exit
  };
  const PlantedCase kTestCases[] = {
      {"TAVORINM", MainProgram(), {"2", "3", "5"}},
      {"TAVORIN", ModuleProgram(), {"3", "5"}},
  };
  for (const PlantedCase& c : kTestCases) {
    SCOPED_TRACE(c.planted);
    WorkDir dir;
    StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
    const std::string script = "#!/bin/sh\necho planted > PLANTED.TXT\n";
    dir.Write(c.planted, Bytes(script.begin(), script.end()));
    ASSERT_EQ(::chmod(dir.PathOf(c.planted).c_str(), 0755), 0);
    RunResult result = e2e::Run(c.started, dir, c.answers);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_FALSE(dir.Exists("PLANTED.TXT"));
    EXPECT_NE(result.output.find("RETURNING TO MAIN MENU"), std::string::npos);
  }
}

TEST(ModuleProgramTest, EndOfInputAtTheOptionsPromptEndsWithStatusThree) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
  RunResult result = e2e::Run(ModuleProgram(), dir, {});
  EXPECT_EQ(result.status, 3);
  EXPECT_FALSE(result.timed_out);
  EXPECT_TRUE(result.output.ends_with("(Just Press Return to Print Report):.. \n"))
      << result.output;
  EXPECT_EQ(dir.Read("DISA.DAT").size(), 0u) << "nothing is stored at end of input";
}

}  // namespace
}  // namespace kesta::e2e
