// Faults met by the real programs in the middle of a session: a working directory, a
// control record or a data file they may not write, a disk that fills up at the save,
// a printer that fails, and the break key or the end of input at the key wait of a
// fatal stop. Whatever happens, what was stored before is there afterwards, byte for
// byte, and what the user typed since is either saved by option 5 or not stored at all.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"
#include "tests/fault_support.h"
#include "tests/piped_child.h"
#include "tests/screen_match.h"

namespace kesta::faults {
namespace {

using e2e::kMainMenuPrompt;
using e2e::RunOptions;
using e2e::RunResult;
using e2e::SessionRecord;
using e2e::WorkDir;
using module::AnalysisData;
using module::FileSet;

constexpr char kGettingData[] = "\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n";
constexpr char kSavingData[] = "\n\n\nSAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN\n";

// A regular run in current versus proposed mode, handed over by the main program.
// What the user saved last time.
AnalysisData SavedBefore() {
  AnalysisData data;
  for (module::Situation* s : {&data.current, &data.proposed}) {
    s->j1 = 2500;
    s->j2 = 500;
    s->j4 = 700;
    s->f1 = 8;
    s->f2 = 25;
    s->j9 = 40000;
  }
  return data;
}

// A session's unsaved change: the proposed J2 becomes 1800 through the edit menu.
const std::vector<std::string> kEditProposedJ2 = {"2", "J2", "1800", "2"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// ---------------------------------------------------------------------------------
// Places the programs may not write, run as an unprivileged user.

enum class Program { kMain, kModule };

struct PermissionCase {
  const char* name;
  Program program;
  void (*protect)(const WorkDir&);  // after every file was given to the user
  std::vector<std::string> answers;
  std::string last_screen;  // the end of the last screen
  // What the program stores before the step that fails (nullptr: nothing).
  void (*stored_before_the_fault)(ControlRecord*);
};

void ReadOnlyDirectory(const WorkDir& dir) { ::chmod(dir.path().c_str(), 0555); }

const PermissionCase kPermissionCases[] = {
    {"main program, read-only directory, first start",
     Program::kMain,
     [](const WorkDir& dir) {
       for (const std::string& name : dir.Files()) ::unlink(dir.PathOf(name).c_str());
       ReadOnlyDirectory(dir);
     },
     {},
     FatalScreen("Permission denied"),
     nullptr},
    {"main program, read-only directory, hand-over",
     Program::kMain,
     ReadOnlyDirectory,
     {"2"},
     std::string(kMainMenuPrompt) + "2\n" + FatalScreen("Permission denied"),
     nullptr},
    {"main program, read-only OPNS.CTR",
     Program::kMain,
     [](const WorkDir& dir) { GiveTo(dir, kControlRecordFile, kNobody, 0444); },
     {"2"},
     FatalScreen("Permission denied"),
     nullptr},
    // The hand-over stores the record it read (the same bytes); the module then stops.
    {"main program into the module, read-only DISB.DAT",
     Program::kMain,
     [](const WorkDir& dir) { GiveTo(dir, "DISB.DAT", kNobody, 0444); },
     {"2"},
     kGettingData + FatalScreen("Permission denied"),
     nullptr},
    {"module, read-only directory, option 5 after a change", Program::kModule, ReadOnlyDirectory,
     Join({kEditProposedJ2, {"5"}}), kSavingData + FatalScreen("Permission denied"), nullptr},
    {"module, read-only directory, option 3", Program::kModule, ReadOnlyDirectory,
     Join({kEditProposedJ2, {"3"}}), FatalScreen("Permission denied"), nullptr},
    {"module, read-only DISC.DAT",
     Program::kModule,
     [](const WorkDir& dir) { GiveTo(dir, "DISC.DAT", kNobody, 0444); },
     {"5"},
     kGettingData + FatalScreen("Permission denied"),
     nullptr},
    // The help visit stores its request with the hand-over files, as one save: it cannot
    // write DISF.DAT, so it stores nothing.
    {"module, read-only DISF.DAT at the help visit",
     Program::kModule,
     [](const WorkDir& dir) { GiveTo(dir, "DISF.DAT", kNobody, 0444); },
     {"2", "J2", "1800", "5"},  // edit menu item 5
     "\n\n\n-------- LOADING HELP/TRAINING MODULE, WAIT FOR NEW SCREEN --------\n" +
         FatalScreen("Permission denied"),
     nullptr},
};

TEST(PermissionFaultTest, WriteProtectedPlacesStopTheProgramsAndKeepEveryFile) {
  KESTA_NEEDS_ROOT();
  for (const PermissionCase& c : kPermissionCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    StoreRecord(dir, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
    StoreData(dir, FileSet::kSaved, SavedBefore());
    StoreData(dir, FileSet::kHandOver, SavedBefore());
    for (const std::string& name : dir.Files()) GiveTo(dir, name, kNobody, 0666);
    c.protect(dir);
    std::map<std::string, mode_t> modes;
    for (const std::string& name : dir.Files()) modes[name] = ModeOf(dir.PathOf(name));
    auto expected = dir.Snapshot();
    if (c.stored_before_the_fault != nullptr) {
      ControlRecord record = SessionRecord(kRegularMode, kCurrentVersusProposedMode);
      c.stored_before_the_fault(&record);
      auto bytes = EncodeControlRecord(record);
      expected[kControlRecordFile] = Bytes(bytes.begin(), bytes.end());
    }

    RunOptions options;
    options.uid = kNobody;
    const Installed& installed = Installed::Get();
    RunResult result = e2e::Run(c.program == Program::kMain ? installed.main() : installed.module(),
                                dir, c.answers, options);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.status, 1) << result.output;
    ASSERT_FALSE(result.output.empty());
    EXPECT_TRUE(result.output.ends_with(c.last_screen)) << result.output;
    EXPECT_EQ(result.errors, "");
    // Every file as it was (no temporary file either), and as protected as it was.
    EXPECT_EQ(dir.Snapshot(), expected);
    for (const auto& [name, mode] : modes) {
      EXPECT_EQ(ModeOf(dir.PathOf(name)), mode) << name;
    }
  }
}

// The working directory is a small file system, full when the user saves with option 5.
TEST(FullDiskTest, OptionFiveOnAFullDiskKeepsTheOldFiles) {
  KESTA_NEEDS_ROOT();
  WorkDir dir;
  SmallDisk disk(dir.path(), "size=64k,mode=0777");
  ASSERT_TRUE(disk.mounted()) << "cannot mount a tmpfs: " << disk.error();
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
  StoreData(dir, FileSet::kSaved, SavedBefore());
  disk.Fill();
  const auto before = dir.Snapshot();

  RunResult result = e2e::Run(e2e::ModuleProgram(), dir, Join({kEditProposedJ2, {"5"}}));
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 1);
  ASSERT_FALSE(result.screens.empty());
  EXPECT_SCREEN_EQ(result.screens.back(), kSavingData + FatalScreen("Disk full"));
  EXPECT_EQ(dir.Snapshot(), before);  // old files intact, no temporary file
}

// ---------------------------------------------------------------------------------
// Printer faults: the error, the pause, the screen that offered the print again, and
// the unsaved change still saved by option 5.

struct PrinterFault {
  const char* printer;  // KESTA_PRINTER; "{dir}" stands for the working directory
  const char* error;
  bool fifo = false;  // the printer is a FIFO in the working directory that nobody reads
};

const PrinterFault kPrinterFaults[] = {
    {"/dev/full", "Out of paper"},
    {"{dir}/NO-SUCH-DIRECTORY/PRINTER.TXT", "Device timeout"},
    {"|false", "Device fault"},
    // The PDF print filter cannot create its directory: a file stands in the way.
    {"pdf:OPNS.CTR/reports", "Device fault"},
    // A device that does not answer: opening it must not wait for ever.
    {"{dir}/PRINTER.FIFO", "Device timeout", true},
};

struct PrintPlace {
  const char* name;
  std::vector<std::string> to_the_print;  // from the module screen to the print
  const char* printing;                   // the screen's message while it prints
  const char* offered_by;                 // a line of the screen that offered the print
  std::vector<std::string> back_to_the_module_screen;  // after the pause
};

constexpr char kModulePrinting[] =
    "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n";
constexpr char kFormPrinting[] =
    "\n\n\n-------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN --------\n";

const PrintPlace kPrintPlaces[] = {
    {"illustration", {"", ""}, kModulePrinting, "INCOME PROTECTION ANALYSIS ", {}},
    {"data sheet", {"4", "1", ""}, kFormPrinting, "QUESTIONNAIRE PRINT MENU:", {""}},
    {"questionnaire", {"4", "2", ""}, kFormPrinting, "QUESTIONNAIRE PRINT MENU:", {""}},
};

// The screen without the answer typed at its prompt.
std::string WithoutAnswer(const std::string& screen) {
  size_t end = screen.rfind('\n', screen.size() - 2);
  return screen.substr(0, end + 1);
}

TEST(PrinterFaultTest, PrinterErrorsLoseNothingAndOptionFiveStillSaves) {
  for (const PrintPlace& place : kPrintPlaces) {
    for (const PrinterFault& fault : kPrinterFaults) {
      SCOPED_TRACE(std::string(place.name) + " on " + fault.printer);
      WorkDir dir;
      StoreRecord(dir, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
      StoreData(dir, FileSet::kSaved, SavedBefore());
      std::string printer = fault.printer;
      if (printer.starts_with("{dir}")) printer.replace(0, 5, dir.path());
      if (fault.fifo) {
        ASSERT_EQ(::mkfifo(printer.c_str(), 0666), 0);
      }
      RunOptions options;
      options.env = {{"KESTA_PRINTER", printer}};
      options.seconds = 20;
      // ... then option 5, and option 5 of the main program's menu to end the session.
      RunResult result = e2e::Run(e2e::ModuleProgram(), dir,
                                  Join({kEditProposedJ2,
                                        place.to_the_print,
                                        {""},
                                        place.back_to_the_module_screen,
                                        {"5", "5"}}),
                                  options);
      EXPECT_FALSE(result.timed_out);
      EXPECT_EQ(result.status, 0) << result.output;

      const auto& screens = result.screens;
      int printing = -1;
      for (size_t i = 0; i < screens.size(); ++i) {
        if (screens[i].starts_with(place.printing)) printing = static_cast<int>(i);
      }
      ASSERT_GT(printing, 0) << result.output;
      ASSERT_LT(static_cast<size_t>(printing) + 1, screens.size());
      EXPECT_SCREEN_EQ(screens[printing], place.printing + std::string(fault.error) +
                                              "\nPress Return to Continue:.....  \n");
      // The screen that offered the print, again as it was.
      int offered = -1;
      for (int i = printing - 1; i >= 0 && offered < 0; --i) {
        if (screens[i].find(place.offered_by) != std::string::npos) offered = i;
      }
      ASSERT_GE(offered, 0);
      EXPECT_SCREEN_EQ(WithoutAnswer(screens[printing + 1]), WithoutAnswer(screens[offered]));

      // Option 5 saved the change made before the print, and the rest as it was.
      AnalysisData saved = StoredData(dir, FileSet::kSaved);
      EXPECT_EQ(saved.proposed.j2, 1800);
      EXPECT_EQ(saved.current.j2, 500);
      EXPECT_EQ(saved.current.j1, 2500);
      EXPECT_EQ(saved.proposed.j4, 700);
      EXPECT_EQ(saved.proposed.f2, 25);
      EXPECT_EQ(StoredRecord(dir).module_mode, kCurrentVersusProposedMode);
      EXPECT_FALSE(dir.Exists("PRINTER.TXT"));
    }
  }
}

// ---------------------------------------------------------------------------------
// The key wait of a fatal stop: one key, the break key or the end of input ends it, and
// the status stays that of the cause.

struct KeyWaitRun {
  int status = -1;
  std::string output;
};

// Runs `program` in `dir` with its input on a pipe; once `prompt` is on the screen,
// presses the break key, then sends `keys` and closes the input.
KeyWaitRun RunWithBreakAt(const std::string& program, const WorkDir& dir, const std::string& prompt,
                          const std::string& keys) {
  e2e::PipedChild child(program, dir.path(), {{"KESTA_PRINTER", dir.PathOf("PRINTER.TXT")}});
  bool pressed = false;
  KeyWaitRun run;
  run.output = child.ReadToEnd([&](const std::string& output) {
    if (!pressed && output.ends_with(prompt)) {
      // The program shows the prompt only once it is about to read.
      ::kill(child.pid(), SIGINT);
      pressed = true;
    }
    if (pressed && output.ends_with("Hit any key to return to system") && child.input_open()) {
      child.Send(keys);
      child.CloseInput();
    }
  });
  run.status = child.Finish();
  return run;
}

TEST(KeyWaitTest, BreakAtAPromptThenAKeyOrTheEndOfInput) {
  // "5" would exit through the main menu and store the record; here it is only the key.
  for (const char* input : {"", "5\n"}) {
    SCOPED_TRACE(std::string("input \"") + input + "\"");
    WorkDir dir;
    StoreRecord(dir, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
    const auto before = dir.Snapshot();
    KeyWaitRun run = RunWithBreakAt(e2e::MainProgram(), dir, kMainMenuPrompt, input);
    EXPECT_EQ(run.status, 130) << run.output;
    EXPECT_TRUE(run.output.ends_with(std::string(kMainMenuPrompt) +
                                     "\n*Break*\nHit any key to return to system\n"))
        << run.output;
    EXPECT_EQ(dir.Snapshot(), before);
  }
}

TEST(KeyWaitTest, EndOfInputAtTheKeyWaitOfAFatalErrorKeepsStatusOne) {
  WorkDir dir;
  StoreRecord(dir, SessionRecord(kRegularMode, kCurrentVersusProposedMode));
  std::string alone = dir.PathOf("TAVORINM");
  std::filesystem::copy_file(e2e::ModuleProgram(), alone);
  StoreData(dir, FileSet::kSaved, SavedBefore());
  RunResult result = e2e::Run(alone, dir, {"3"});
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(result.timed_out);
  EXPECT_TRUE(result.output.ends_with(FatalScreen("File not found"))) << result.output;
}

}  // namespace
}  // namespace kesta::faults
