#include "module/help/help_unit.h"

#include <gtest/gtest.h>

#include "common/control_record.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta::module::help {
namespace {

const std::string kReturnScreen =
    "\n\n\n-----  RETURNING TO INCOME PROTECTION MODULE, WAIT FOR NEW SCREEN  -----\n";

// Any request other than 7 goes to the help side, never to the questionnaire menu; the
// unit ends with the return screen either way and stores nothing.
TEST(HelpUnitTest, OnlyRequestSevenOpensTheQuestionnaireMenu) {
  for (int request : {0, 2, 6, 8}) {
    FakeFileSystem files;
    ControlRecord record;
    record.request_code = request;
    record.module_mode = 2;
    record.run_mode = 4;
    RecordWrite(files, record);
    FakeIo io({"0"});
    Console console(io);
    RunHelpAndQuestionnaireScreens(console, files);
    EXPECT_SCREEN_EQ(io.LastScreen(), kReturnScreen) << request;
    EXPECT_EQ(io.output().find("QUESTIONNAIRE PRINT MENU:"), std::string::npos) << request;
    EXPECT_EQ(files.writes, 1) << request;
    EXPECT_FALSE(files.Exists("DISF.DAT")) << request;
  }
}

TEST(HelpUnitTest, RequestSevenOpensTheQuestionnaireMenu) {
  FakeFileSystem files;
  ControlRecord record;
  record.request_code = 7;
  RecordWrite(files, record);
  FakeIo io({""});
  Console console(io);
  RunHelpAndQuestionnaireScreens(console, files);
  ASSERT_EQ(io.Screens().size(), 2u);
  EXPECT_NE(io.Screens()[0].find("QUESTIONNAIRE PRINT MENU:"), std::string::npos);
  EXPECT_SCREEN_EQ(io.Screens()[1], kReturnScreen);
}

}  // namespace
}  // namespace kesta::module::help
