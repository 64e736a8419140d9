/*
 * Tests the load, save and delete rules against a fake file system and fake console. Each test
 * walks a table of control records built by Record. Run mode 4 is regular here, and 0 and 1 count
 * as demonstration. The load cases check the screen and which set was read. The save cases check
 * the files and the single save with its durability. The delete cases use LoggingFileSystem to
 * check the order of writes and removes.
 */
#include "module/screens/load_save.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "module/data/data_files.h"
#include "module/data/data_test_values.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

using data_testing::Numbered;

// A form feed is what Clear shows. WaitLine adds three newlines, the message and a newline, so a
// bare "\f" means the screen was cleared and nothing was read.
constexpr char kGetting[] = "\f\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n";
constexpr char kSaving[] = "\f\n\n\nSAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN\n";

// Saved files hold J1 current 1111, hand-over files 2222; memory holds 5.
FakeFileSystem FilesWithBothSets() {
  FakeFileSystem files;
  AnalysisData saved;
  saved.current.j1 = 1111;
  AnalysisData handed;
  handed.current.j1 = 2222;
  WriteDataFiles(files, FileSet::kSaved, saved);
  WriteDataFiles(files, FileSet::kHandOver, handed);
  // Writes made while setting up are forgotten, so the counter holds only writes of the call under
  // test.
  files.writes = 0;
  return files;
}

ControlRecord Record(int run_mode, int resume_code, int request_code, int module_mode) {
  ControlRecord record;
  record.run_mode = run_mode;
  record.resume_code = resume_code;
  record.request_code = request_code;
  record.module_mode = module_mode;
  return record;
}

// Each case starts with both sets on disk and j1 at 5, so the final j1 tells which set was read:
// 1111 saved, 2222 hand-over, 5 none. A load must never write or change a file.
TEST(LoadSaveTest, LoadAtStartDecidesInOrder) {
  struct LoadCase {
    const char* name;
    ControlRecord record;
    const char* screen;
    float j1;  // 5: nothing read
  };
  // Resume 1 marks a visit and request 7 a questionnaire. Only Record(4, 1, 7, 2) reads the
  // hand-over set; module mode 1 or request 0 leaves just the cleared screen.
  const LoadCase kTestCases[] = {
      {"demonstration", Record(0, 3, 2, 1), "", 5},
      {"demonstration after questionnaires", Record(0, 1, 7, 2), "", 5},
      {"run mode 1 counts as demonstration", Record(1, 3, 2, 2), "", 5},
      {"regular start", Record(4, 3, 2, 1), kGetting, 1111},
      {"regular, resume 0, request 7", Record(4, 0, 7, 2), kGetting, 1111},
      {"after questionnaires, current vs proposed", Record(4, 1, 7, 2), kGetting, 2222},
      {"after questionnaires, current mode", Record(4, 1, 7, 1), "\f", 5},
      {"after help, current vs proposed", Record(4, 1, 0, 2), "\f", 5},
  };
  for (const LoadCase& c : kTestCases) {
    FakeFileSystem files = FilesWithBothSets();
    auto before = files.files;
    FakeIo io;
    Console console(io);
    AnalysisData data;
    data.current.j1 = 5;
    LoadAtStart(console, files, c.record, &data);
    EXPECT_SCREEN_EQ(io.output(), c.screen) << c.name;
    EXPECT_EQ(data.current.j1, c.j1) << c.name;
    EXPECT_EQ(files.files, before) << c.name;
    EXPECT_EQ(files.writes, 0) << c.name;
  }
}

// With no files at all, a regular start still reads. The test expects the four saved files to
// exist afterwards, empty, and the Numbered data to come back as zeros and empty reserved text.
TEST(LoadSaveTest, FirstRegularStartCreatesTheSavedFilesEmpty) {
  FakeFileSystem files;
  FakeIo io;
  Console console(io);
  AnalysisData data = Numbered();
  LoadAtStart(console, files, Record(4, 0, 2, 1), &data);
  std::map<std::string, Bytes> expected = {
      {"DISA.DAT", {}}, {"DISB.DAT", {}}, {"DISC.DAT", {}}, {"DISD.DAT", {}}};
  EXPECT_EQ(files.files, expected);
  EXPECT_EQ(data.current.j1, 0);
  EXPECT_EQ(data.reserved_text1, ReservedText{});
}

// Each save stores the record it is given, with the data files only where the mode
// asks, as one save: synced for the saved files, unsynced for the hand-over files.
TEST(LoadSaveTest, SavesWriteOnlyWhereTheModeAsks) {
  enum class Save { kSaved, kQuestionnaire, kHelp };
  struct SaveCase {
    const char* name;
    Save save;
    ControlRecord record;
    const char* screen;
    bool with_data;
  };
  // Help saves data in either module mode, while the questionnaire save also needs module mode 2.
  // Every demonstration case writes the record alone and shows nothing.
  const SaveCase kTestCases[] = {
      {"saved, regular", Save::kSaved, Record(4, 3, 2, 1), kSaving, true},
      {"saved, regular, current vs proposed", Save::kSaved, Record(4, 3, 2, 2), kSaving, true},
      {"saved, demonstration", Save::kSaved, Record(0, 3, 2, 2), "", false},
      {"questionnaire, regular, current vs proposed", Save::kQuestionnaire, Record(4, 1, 7, 2),
       kSaving, true},
      {"questionnaire, regular, current mode", Save::kQuestionnaire, Record(4, 1, 7, 1), "", false},
      {"questionnaire, demonstration", Save::kQuestionnaire, Record(0, 1, 7, 2), "", false},
      {"help, regular, current mode", Save::kHelp, Record(4, 1, 0, 1), "", true},
      {"help, regular, current vs proposed", Save::kHelp, Record(4, 1, 0, 2), "", true},
      {"help, demonstration", Save::kHelp, Record(0, 1, 0, 2), "", false},
  };
  for (const SaveCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files;
    FakeIo io;
    Console console(io);
    AnalysisData data = Numbered();
    switch (c.save) {
      case Save::kSaved:
        SaveRecordAndSavedFiles(console, files, c.record, data);
        break;
      case Save::kQuestionnaire:
        SaveRecordAndHandOverForQuestionnaire(console, files, c.record, data);
        break;
      case Save::kHelp:
        SaveRecordAndHandOverForHelp(files, c.record, data);
        break;
    }
    EXPECT_SCREEN_EQ(io.output(), c.screen);
    // The saved-set save must be synced; both hand-over saves must be unsynced.
    FileSet set = c.save == Save::kSaved ? FileSet::kSaved : FileSet::kHandOver;
    FakeFileSystem::Save expected_save{
        {}, c.save == Save::kSaved ? Durability::kSynced : Durability::kUnsynced};
    std::map<std::string, Bytes> expected;
    // The expected names follow EncodeDataFiles order with OPNS.CTR appended, as SaveWithRecord
    // builds them.
    if (c.with_data) {
      for (FileRecord& record : EncodeDataFiles(data, set)) {
        expected[record.name] = record.record;
        expected_save.names.push_back(record.name);
      }
    }
    // The record is expected in every case, with or without data.
    auto stored = EncodeControlRecord(c.record);
    expected["OPNS.CTR"] = Bytes(stored.begin(), stored.end());
    expected_save.names.push_back("OPNS.CTR");
    EXPECT_EQ(files.files, expected);
    // Exactly one save per call: the data files and the record must not be split across writes.
    EXPECT_EQ(files.saves, std::vector<FakeFileSystem::Save>{expected_save});
  }
}

// Records the order of the file operations.
class LoggingFileSystem : public FakeFileSystem {
 public:
  // Each name is logged before the fake runs, so the log keeps call order across writes and
  // removes.
  void WriteRecords(std::span<const FileRecord> records, Durability durability) override {
    for (const FileRecord& record : records) log.push_back("write " + record.name);
    FakeFileSystem::WriteRecords(records, durability);
  }
  void RemoveFiles(std::span<const std::string> names) override {
    for (const std::string& name : names) log.push_back("remove " + name);
    FakeFileSystem::RemoveFiles(names);
  }
  std::vector<std::string> log;
};

TEST(LoadSaveTest, DeleteDataFiles) {
  const std::vector<std::string> kRemoves = {
      "remove DISA.DAT", "remove DISB.DAT", "remove DISC.DAT", "remove DISD.DAT",
      "remove DISF.DAT", "remove DISG.DAT", "remove DISH.DAT", "remove DISI.DAT"};
  struct DeleteCase {
    const char* name;
    ControlRecord record;
    bool record_written;
    bool deletes;
  };
  // Resume 1 with request 0 is a record left by a help visit; only a regular one of these is
  // rewritten.
  const DeleteCase kTestCases[] = {
      {"regular", Record(4, 3, 2, 1), false, true},
      {"regular after help", Record(4, 1, 0, 2), true, true},
      {"demonstration", Record(0, 3, 2, 2), false, false},
      {"demonstration after help", Record(0, 1, 0, 2), false, false},
  };
  for (const DeleteCase& c : kTestCases) {
    LoggingFileSystem files;
    AnalysisData data = Numbered();
    for (FileSet set : {FileSet::kSaved, FileSet::kHandOver}) {
      for (FileRecord& record : EncodeDataFiles(data, set))
        files.files[record.name] = record.record;
    }
    // Two files are missing, yet all eight removes are still expected.
    files.files.erase("DISB.DAT");  // a missing file is skipped
    files.files.erase("DISH.DAT");
    // A file outside the data sets must survive the deletion.
    files.files["OTHER.DAT"] = {1};
    auto before = files.files;
    ControlRecord record = c.record;
    DeleteDataFiles(files, &record);

    std::vector<std::string> log;
    // The record write must come before the first remove.
    if (c.record_written) log.push_back("write OPNS.CTR");
    if (c.deletes) log.insert(log.end(), kRemoves.begin(), kRemoves.end());
    EXPECT_EQ(files.log, log) << c.name;
    if (c.record_written) {
      ControlRecord stored = c.record;
      // Resume 0 is what DeleteDataFiles stores in place of the visit code, both in memory and on
      // disk.
      stored.resume_code = 0;
      EXPECT_EQ(record, stored) << c.name;
      EXPECT_EQ(RecordRead(files), stored) << c.name;
    } else {
      EXPECT_EQ(record, c.record) << c.name;
    }
    if (c.deletes) {
      // The last save is expected to carry all eight names, so the removal is one set.
      EXPECT_EQ(files.saves.back().names.size(), 8u) << c.name << ": one set";
      EXPECT_EQ(files.Exists("OTHER.DAT"), true) << c.name;
      // OTHER.DAT remains, plus OPNS.CTR when the record was written: 2 files, otherwise 1.
      EXPECT_EQ(files.files.size(), c.record_written ? 2u : 1u) << c.name;
    } else {
      // Demonstration records must leave every file as it was.
      EXPECT_EQ(files.files, before) << c.name;
    }
  }
}

}  // namespace
}  // namespace kesta::module
