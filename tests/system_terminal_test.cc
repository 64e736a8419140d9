// Both programs at a real terminal (an 80 x 25 pseudo-terminal): the break key at a
// prompt and at the key wait, the module screen on 25 lines, and a whole regular
// session typed at the keyboard, with the terminal left as it was found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"
#include "tests/fault_support.h"
#include "tests/pty_harness.h"
#include "tests/screen_match.h"

namespace kesta::faults {
namespace {

using e2e::kMainMenuPrompt;
using e2e::kModuleOptionsPrompt;
using e2e::SessionRecord;
using e2e::WorkDir;
using module::AnalysisData;
using module::FileSet;
using pty::Terminal;

constexpr char kHitAnyKey[] = "Hit any key to return to system";

// Waits for `prompt`, then types `keys`.
::testing::AssertionResult Answer(Terminal& terminal, std::string_view prompt,
                                  std::string_view keys) {
  if (!terminal.WaitFor(prompt)) {
    return ::testing::AssertionFailure() << "no prompt \"" << prompt << "\" on\n"
                                         << terminal.Screen();
  }
  terminal.Type(keys);
  return ::testing::AssertionSuccess();
}

// The terminal settings a shell cares about.
struct LineMode {
  tcflag_t input;
  tcflag_t output;
  tcflag_t local;
  bool operator==(const LineMode&) const = default;
};

LineMode LineModeOf(const Terminal& terminal) {
  struct termios mode = terminal.Mode();
  return {mode.c_iflag, mode.c_oflag, mode.c_lflag};
}

pty::TerminalOptions In(const WorkDir& dir) {
  pty::TerminalOptions options;
  options.directory = dir.path();
  options.env = {{"KESTA_PRINTER", dir.PathOf("PRINTER.TXT")}};
  return options;
}

// The break key at a prompt after a change held only in memory: "*Break*", the key wait,
// one key, status 130, the terminal as it was and nothing stored.
struct BreakCase {
  const char* name;
  bool module;
  ControlRecord record;
  std::vector<std::pair<std::string, std::string>> session;  // prompt, keys
  std::string changed;  // what the screen shows once the change is made
  std::string prompt;   // where the break key is pressed
};

TEST(TerminalBreakTest, BreakAtAPromptStoresNothingAndRestoresTheTerminal) {
  const BreakCase kTestCases[] = {
      {"main program, printer set-up changed",
       false,
       SessionRecord(kRegularMode, kCurrentMode),
       {{kMainMenuPrompt, "3\r"},
        {"Just Press Return for MAIN MENU OF OPTIONS:..... ", "3\r"},
        {"Just Press Return for UTILITIES MENU:..... ", "1\r"}},
       "This Program is now set-up for LASER PRINTERS",
       "Just Press Return for UTILITIES MENU:..... "},
      {"module, proposed J2 changed",
       true,
       SessionRecord(kRegularMode, kCurrentVersusProposedMode),
       {{kModuleOptionsPrompt, "2\r"},
        {"TO EDIT: ", "J2\r"},
        {"*SAME:...... $  ", "1800\r"},
        {"TO EDIT: ", "2\r"}},
       "      PERSONAL INSURANCE AMOUNT:.......  $   500.00  $ 1,800.00  $ 1,300.00",
       kModuleOptionsPrompt},
  };
  for (const BreakCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    StoreRecord(dir, c.record);
    if (c.module) StoreData(dir, FileSet::kSaved, SmallAnalysis());
    const auto before = dir.Snapshot();
    Terminal terminal(c.module ? e2e::ModuleProgram() : e2e::MainProgram(), In(dir));
    ASSERT_TRUE(terminal.WaitFor("-----")) << terminal.output();
    const LineMode first_mode = LineModeOf(terminal);
    for (const auto& [prompt, keys] : c.session) ASSERT_TRUE(Answer(terminal, prompt, keys));
    ASSERT_TRUE(terminal.WaitFor(c.changed)) << terminal.Screen();
    ASSERT_TRUE(terminal.WaitFor(c.prompt)) << terminal.Screen();
    terminal.SendBreak();
    ASSERT_TRUE(terminal.WaitFor(kHitAnyKey)) << terminal.Screen();
    ASSERT_TRUE(terminal.WaitForCanonical(false));
    // The terminal echoes the break key after the prompt; the program starts a new line.
    EXPECT_TRUE(terminal.Screen().ends_with(c.prompt + "^C\n*Break*\n" + kHitAnyKey + "\n"))
        << terminal.Screen();
    EXPECT_EQ(terminal.WaitForExit(1), -1) << "ended before the key";
    terminal.Type("y");
    EXPECT_EQ(terminal.WaitForExit(), 130);
    EXPECT_EQ(LineModeOf(terminal), first_mode);
    EXPECT_EQ(dir.Snapshot(), before);
  }
}

// The key wait ends at the break key like at any key; the status stays that of the cause.
TEST(TerminalBreakTest, BreakDuringTheKeyWaitKeepsTheStatusOfTheCause) {
  struct KeyWaitCase {
    const char* name;
    bool fatal;  // the module alone in its directory: "File not found" at option 3
    int status;
  };
  const KeyWaitCase kTestCases[] = {
      {"after the break key", false, 130},
      {"after a fatal error", true, 1},
  };
  for (const KeyWaitCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
    StoreData(dir, FileSet::kSaved, SmallAnalysis());
    std::string program = e2e::ModuleProgram();
    if (c.fatal) {
      program = dir.PathOf("TAVORINM");
      std::filesystem::copy_file(e2e::ModuleProgram(), program);
    }
    Terminal terminal(program, In(dir));
    ASSERT_TRUE(terminal.WaitFor(kModuleOptionsPrompt)) << terminal.output();
    const LineMode first_mode = LineModeOf(terminal);
    if (c.fatal) {
      terminal.Type("3\r");
      ASSERT_TRUE(terminal.WaitFor("File not found")) << terminal.Screen();
    } else {
      terminal.SendBreak();
    }
    ASSERT_TRUE(terminal.WaitFor(kHitAnyKey)) << terminal.Screen();
    ASSERT_TRUE(terminal.WaitForCanonical(false));
    terminal.SendBreak();
    EXPECT_EQ(terminal.WaitForExit(), c.status);
    EXPECT_TRUE(terminal.Screen().ends_with(std::string(kHitAnyKey) + "\n")) << terminal.Screen();
    EXPECT_EQ(LineModeOf(terminal), first_mode);
  }
}

// A key that sends several bytes (a cursor key) ends the key wait as one key: nothing of
// it is left behind for the shell that started the program.
TEST(TerminalBreakTest, CursorKeyAtTheKeyWaitLeavesNothingForTheShell) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentMode));
  std::string alone = dir.PathOf("TAVORINM");
  std::filesystem::copy_file(e2e::ModuleProgram(), alone);
  pty::TerminalOptions options = In(dir);
  // The shell reads the line that follows the program's end.
  options.args = {"-c", alone + "; read -r rest; echo \"left for the shell: [$rest]\""};
  Terminal terminal("/bin/sh", options);
  ASSERT_TRUE(Answer(terminal, kModuleOptionsPrompt, "3\r"));
  ASSERT_TRUE(terminal.WaitFor(kHitAnyKey)) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitForCanonical(false));
  terminal.Type("\x1b[A");
  ASSERT_TRUE(terminal.WaitForCanonical(true));
  terminal.Type("\r");
  EXPECT_TRUE(terminal.WaitFor("left for the shell: []")) << terminal.Screen();
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

// The module screen on the 25-line terminal: in current versus proposed mode it prints
// 25 lines before its prompt, so the first rule scrolls away and the title stands on the
// top line, the prompt on the bottom line.
TEST(TerminalScreenTest, ModuleScreenFitsTheTerminal) {
  struct ScreenCase {
    const char* name;
    ControlRecord record;
    std::string top_line;
    size_t prompt_line;  // counted from 1
  };
  const ScreenCase kTestCases[] = {
      {"regular, current versus proposed mode",
       SessionRecord(kRegularMode, kCurrentVersusProposedMode),
       "INCOME PROTECTION ANALYSIS                CURRENT     PROPOSED     CHANGE", 25},
      {"demonstration", SessionRecord(kDemonstrationMode, kCurrentVersusProposedMode),
       "INCOME PROTECTION DEMONSTRATION MODULE    CURRENT     PROPOSED     CHANGE", 25},
      {"regular, current mode", SessionRecord(kRegularMode, kCurrentMode), std::string(78, '-'),
       22},
  };
  for (const ScreenCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    StoreRecord(dir, c.record);
    StoreData(dir, FileSet::kSaved, SmallAnalysis());
    Terminal terminal(e2e::ModuleProgram(), In(dir));
    ASSERT_TRUE(terminal.WaitFor(kModuleOptionsPrompt)) << terminal.output();
    std::vector<std::string> rows;
    std::string screen = terminal.Screen();
    for (size_t start = 0, end; (end = screen.find('\n', start)) != std::string::npos;
         start = end + 1) {
      rows.push_back(screen.substr(start, end - start));
    }
    ASSERT_EQ(rows.size(), c.prompt_line) << screen;
    EXPECT_EQ(rows.front(), c.top_line) << screen;
    EXPECT_EQ(rows.back(),
              "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):..")
        << screen;
    terminal.Type("3\r");  // back to the main program, which shows its main menu
    ASSERT_TRUE(terminal.WaitFor(kMainMenuPrompt)) << terminal.Screen();
  }
}

// The printer at a real terminal: the screen says the page is printing while the
// printer works, and the break key gets the user out of a printer that takes nothing.
class TerminalPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreRecord(dir_, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
    StoreData(dir_, FileSet::kSaved, SmallAnalysis());
    before_ = dir_.Snapshot();
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0666), 0);
  }
  void TearDown() override {
    for (int fd : fds_) ::close(fd);
  }
  // Opens the FIFO, keeping it open to the end of the test.
  int Open(int flags) {
    int fd = ::open(fifo_.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) fds_.push_back(fd);
    return fd;
  }
  // Starts the module with `printer`, changes the proposed J2 and asks for the
  // illustration.
  void PrintIllustration(Terminal& terminal) {
    ASSERT_TRUE(Answer(terminal, kModuleOptionsPrompt, "2\r"));
    ASSERT_TRUE(Answer(terminal, "TO EDIT: ", "J2\r"));
    ASSERT_TRUE(Answer(terminal, "*SAME:...... $  ", "1800\r"));
    ASSERT_TRUE(Answer(terminal, "TO EDIT: ", "2\r"));
    ASSERT_TRUE(Answer(terminal, kModuleOptionsPrompt, "\r"));
    ASSERT_TRUE(Answer(terminal, "Press Return to PRINT ILLUSTRATION - ", "\r"));
  }
  pty::TerminalOptions WithPrinter(const std::string& printer) {
    pty::TerminalOptions options = In(dir_);
    options.env["KESTA_PRINTER"] = printer;
    return options;
  }

  WorkDir dir_;
  std::string fifo_ = dir_.PathOf("GATE");
  std::map<std::string, Bytes> before_;
  std::vector<int> fds_;
};

TEST_F(TerminalPrinterTest, PrintingMessageShowsWhileThePrinterWorks) {
  // The print command waits until the test has seen the message.
  Terminal terminal(e2e::ModuleProgram(),
                    WithPrinter("|read gate < " + fifo_ + "; cat > " + dir_.PathOf("PAGE")));
  PrintIllustration(terminal);
  EXPECT_TRUE(terminal.WaitFor("PRINTING IN PROCESS, WAIT FOR NEW SCREEN", 5)) << terminal.Screen();
  // Lets the command go on: it waits to open the FIFO for reading.
  for (int tries = 0; tries < 1000 && Open(O_WRONLY) < 0; ++tries) ::usleep(10000);
  ASSERT_FALSE(fds_.empty()) << "the print command never started";
  ::close(fds_.back());
  fds_.pop_back();
  ASSERT_TRUE(Answer(terminal, kModuleOptionsPrompt, "5\r"));
  ASSERT_TRUE(Answer(terminal, kMainMenuPrompt, "5\r"));
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_EQ(e2e::PrinterLines(dir_.Read("PAGE")).size(), 66u);
  EXPECT_EQ(StoredData(dir_, FileSet::kSaved).proposed.j2, 1800);
}

TEST_F(TerminalPrinterTest, BreakKeyGivesUpOnAPrinterThatTakesNothing) {
  // A reader that never reads, and the pipe already full: the page cannot go out.
  ASSERT_GE(Open(O_RDONLY), 0);
  int filler = Open(O_WRONLY);
  ASSERT_GE(filler, 0);
  std::string block(4096, 'x');
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  Terminal terminal(e2e::ModuleProgram(), WithPrinter(fifo_));
  PrintIllustration(terminal);
  ASSERT_TRUE(terminal.WaitFor("PRINTING IN PROCESS, WAIT FOR NEW SCREEN")) << terminal.Screen();
  terminal.SendBreak();
  EXPECT_TRUE(terminal.WaitFor("Device timeout")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor(kHitAnyKey)) << terminal.Screen();
  terminal.Type("y");
  EXPECT_EQ(terminal.WaitForExit(), 130);
  std::map<std::string, Bytes> after;
  for (const std::string& name : dir_.Files()) {
    if (name != "GATE") after[name] = dir_.Read(name);
  }
  EXPECT_EQ(after, before_);  // the change was not saved
}

// The text of file `path`, "" when it cannot be read.
std::string TextOf(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A print command runs in the program's process group: it may ask on the terminal, and
// the break key reaches it as it reaches the program.
TEST_F(TerminalPrinterTest, PrintCommandMayAskOnTheTerminal) {
  Terminal terminal(
      e2e::ModuleProgram(),
      WithPrinter("|cat > " + dir_.PathOf("PAGE") +
                  "; printf 'Copies? ' > /dev/tty; read n < /dev/tty; test \"$n\" = 2"));
  PrintIllustration(terminal);
  ASSERT_TRUE(Answer(terminal, "Copies? ", "2\r"));
  ASSERT_TRUE(Answer(terminal, kModuleOptionsPrompt, "5\r")) << "the print failed";
  ASSERT_TRUE(Answer(terminal, kMainMenuPrompt, "5\r"));
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_EQ(e2e::PrinterLines(dir_.Read("PAGE")).size(), 66u);
  EXPECT_EQ(terminal.output().find("Device"), std::string::npos);
}

TEST_F(TerminalPrinterTest, BreakKeyEndsAPrintCommandAndIsTakenAtTheNextPrompt) {
  // The break key comes once the command waits. (A shell that is starting a command
  // as the break key comes may carry on without it.)
  Terminal terminal(e2e::ModuleProgram(), WithPrinter("|cat > /dev/null; echo $$ > " +
                                                      dir_.PathOf("PID") + "; exec sleep 30"));
  PrintIllustration(terminal);
  ASSERT_TRUE(terminal.WaitFor("PRINTING IN PROCESS, WAIT FOR NEW SCREEN")) << terminal.Screen();
  std::string command;  // the name of the process the command runs as
  for (int tries = 0; tries < 1000 && command != "sleep\n"; ++tries) {
    ::usleep(10000);
    std::string pid = TextOf(dir_.PathOf("PID"));
    if (pid.ends_with('\n')) command = TextOf("/proc/" + pid.substr(0, pid.size() - 1) + "/comm");
  }
  ASSERT_EQ(command, "sleep\n");
  terminal.SendBreak();
  EXPECT_TRUE(terminal.WaitFor("Device fault", 5)) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("*Break*", 5)) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor(kHitAnyKey)) << terminal.Screen();
  terminal.Type("y");
  EXPECT_EQ(terminal.WaitForExit(), 130);
  EXPECT_EQ(dir_.Files().size(), before_.size() + 2);  // and GATE and PID: nothing saved
  for (const auto& [name, bytes] : before_) EXPECT_EQ(dir_.Read(name), bytes) << name;
}

// A first regular session typed at the keyboard: data entry, the illustration printed,
// the data saved, the program left through its main menu.
TEST(TerminalSessionTest, WholeRegularSessionAtTheKeyboard) {
  WorkDir dir;
  Terminal terminal(e2e::MainProgram(), In(dir));
  ASSERT_TRUE(terminal.WaitFor("-----")) << terminal.output();
  const LineMode first_mode = LineModeOf(terminal);
  constexpr char kCurrentAmount[] = "NEW CURRENT AMOUNT or Press Return for SAME:........ $  ";
  constexpr char kEnterAmount[] = "Enter NEW AMOUNT or Press Return for SAME:.......... $    ";
  constexpr char kConfirm[] = "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";
  const std::pair<const char*, const char*> kSession[] = {
      {"Just Press Return for REGULAR Program:....  ", "\r"},
      {kMainMenuPrompt, "2\r"},
      {kModuleOptionsPrompt, "1\r"},
      {"NEW CURRENT RATE or Press Return for SAME:....... % ", "9\r"},
      {"NEW CURRENT BRACKET or Press Return for SAME:.... % ", "30\r"},
      {kConfirm, "\r"},
      {kCurrentAmount, "4000\r"},  // J1
      {kCurrentAmount, "1500\r"},  // J2
      {kConfirm, "\r"},
      {kCurrentAmount, "\r"},     // J3
      {kCurrentAmount, "800\r"},  // J4
      {kConfirm, "\r"},
      {"IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ", "\r"},
      {kEnterAmount, "1000\r"},  // J5A
      {kEnterAmount, "\r"},      // J6
      {kConfirm, "\r"},
      {kCurrentAmount, "\r"},  // J7
      {kCurrentAmount, "\r"},  // J8
      {kConfirm, "\r"},
      {kCurrentAmount, "60000\r"},  // J9
      {kCurrentAmount, "\r"},       // J10
      {kConfirm, "\r"},
      {kModuleOptionsPrompt, "\r"},
      {"Press Return to PRINT ILLUSTRATION - ", "\r"},
      {kModuleOptionsPrompt, "5\r"},
      {kMainMenuPrompt, "5\r"},
  };
  for (const auto& [prompt, keys] : kSession) {
    ASSERT_TRUE(Answer(terminal, prompt, keys));
  }
  ASSERT_TRUE(terminal.WaitFor(" You may turn off your system. Thank You.")) << terminal.Screen();
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_EQ(LineModeOf(terminal), first_mode);
  EXPECT_EQ(terminal.output().find('\f'), std::string::npos);

  AnalysisData saved = StoredData(dir, FileSet::kSaved);
  EXPECT_EQ(saved.current.f1, 9);
  EXPECT_EQ(saved.current.f2, 30);
  EXPECT_EQ(saved.current.j1, 4000);
  EXPECT_EQ(saved.current.j2, 1500);
  EXPECT_EQ(saved.current.j4, 800);
  EXPECT_EQ(saved.current.j5a, 1000);
  EXPECT_EQ(saved.current.j9, 60000);
  EXPECT_FLOAT_EQ(saved.current.net_rate, 6.3f);
  EXPECT_FLOAT_EQ(saved.current.savings_income, 315);  // 60000 x 6.3% / 12
  ControlRecord record = StoredRecord(dir);
  EXPECT_EQ(record.run_mode, kRegularMode);
  EXPECT_EQ(record.resume_code, 0);

  // The page: 66 lines, with the figures typed.
  std::vector<std::string> page = e2e::PrinterLines(dir.Read("PRINTER.TXT"));
  ASSERT_EQ(page.size(), 66u);
  EXPECT_SCREEN_EQ(page[6], "                           INCOME PROTECTION PLANNING");
  std::string text;
  for (const std::string& line : page) text += line + "\n";
  EXPECT_NE(text.find("Indicated Monthly Requirements:" + std::string(18, '.') + "   $ 4,000.00"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Earnings: Savings & Investments:.      315.00"), std::string::npos) << text;
}

}  // namespace
}  // namespace kesta::faults
