/*
 * Tests the data-file codec and the file operations built on it: the byte layout of the four
 * records, round trips, short and empty files, and the sample data set. It also covers which files
 * are loaded at start, saved, or deleted for each control record. SavedValues gives a pointer to
 * every saved number, so tests can fill or compare all of them in one loop. Numbered gives each
 * one a different value, so a field written at the wrong offset shows up. Field and Concat build
 * the expected records by hand, apart from the codec's tables. FakeFileSystem keeps the file
 * contents and counts writes and saves.
 */
#include "module/analysis_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

// Tests compare bit patterns, not float values, so a NaN equals itself and -0 differs from +0.
uint32_t BitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FromBits(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Every number of the data set that is kept in a file, named for the messages.
struct SavedValue {
  std::string name;
  float* value;
};

// Lists each situation's 19 saved members, current first, then the two reserved numbers: 40
// entries in all. after_tax_rate is left out because no file holds it. The pointers point into
// `d`, so `d` must outlive the returned vector.
std::vector<SavedValue> SavedValues(AnalysisData& d) {
  std::vector<SavedValue> values;
  // The prefix ends in a space, so the names read as "current j1" or "proposed net_rate" in
  // failure messages.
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
AnalysisData Numbered() {
  AnalysisData data;
  float k = 1;
  // Values run from 1 to 40 in SavedValues order. Every value differs and none is zero, so a
  // missing or swapped field fails the comparison.
  for (const SavedValue& v : SavedValues(data)) *v.value = k++;
  for (size_t i = 0; i < 10; ++i) {
    // The texts become 'a' to 'j' and 'A' to 'J', which are not blanks or zeros, so they can be
    // told apart from filler and default bytes.
    data.reserved_text1[i] = static_cast<uint8_t>('a' + i);
    data.reserved_text2[i] = static_cast<uint8_t>('A' + i);
  }
  return data;
}

// The bytes of one number field: four value bytes, then `blanks` blanks.
Bytes Field(float value, size_t blanks) {
  uint32_t bits = BitsOf(value);
  Bytes bytes(4 + blanks, 0x20);
  for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The four records laid out field by field from the record tables, independently of
// the codec's own layout tables.
TEST(AnalysisDataTest, RecordsFollowTheFourLayouts) {
  AnalysisData d = Numbered();
  const Situation& c = d.current;
  const Situation& p = d.proposed;
  Bytes amounts;
  for (const Situation* s : {&c, &p}) {
    // Field order in the amounts record, which is not member order. There are 11 fields of 5 bytes
    // for each situation, so 110 bytes in all.
    for (float v : {s->j1, s->j2, s->j3, s->j4, s->j5a, s->savings_income, s->j8, s->j6, s->j7,
                    s->total_income, s->ira_income}) {
      amounts = Concat({amounts, Field(v, 1)});
    }
  }
  // Four fields of 4 value bytes plus 6 blanks make 40 bytes.
  Bytes balances = Concat({Field(c.j9, 6), Field(c.j10, 6), Field(p.j9, 6), Field(p.j10, 6)});
  // Current and proposed alternate for each rate: 8 fields of 5 bytes make 40.
  Bytes rates = Concat({Field(c.net_rate, 1), Field(p.net_rate, 1), Field(c.spare_rate1, 1),
                        Field(p.spare_rate1, 1), Field(c.spare_rate2, 1), Field(p.spare_rate2, 1),
                        Field(c.spare_rate3, 1), Field(p.spare_rate3, 1)});
  // Six 4-byte numbers with no filler, then the two 10-byte texts: 24 + 20 = 44 bytes.
  Bytes assumptions = Concat(
      {Field(d.reserved_number1, 0), Field(c.f2, 0), Field(d.reserved_number2, 0), Field(p.f2, 0),
       Field(c.f1, 0), Field(p.f1, 0), Bytes(d.reserved_text1.begin(), d.reserved_text1.end()),
       Bytes(d.reserved_text2.begin(), d.reserved_text2.end())});

  // Both sets must give the same bytes; only the file names differ.
  for (FileSet set : {FileSet::kSaved, FileSet::kHandOver}) {
    std::vector<FileRecord> records = EncodeDataFiles(d, set);
    ASSERT_EQ(records.size(), 4u);
    const char* const kNames[2][4] = {{"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"},
                                      {"DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT"}};
    const Bytes* expected[] = {&amounts, &balances, &rates, &assumptions};
    for (size_t i = 0; i < 4; ++i) {
      // The bool indexes the name table: kHandOver selects row 1.
      EXPECT_EQ(records[i].name, kNames[set == FileSet::kHandOver][i]);
      EXPECT_EQ(records[i].record, *expected[i]) << records[i].name;
    }
  }
  // These checks confirm the hand-built layouts have the documented record sizes, so a wrong
  // expectation cannot match a wrong codec.
  ASSERT_EQ(amounts.size(), 110u);
  ASSERT_EQ(balances.size(), 40u);
  ASSERT_EQ(rates.size(), 40u);
  ASSERT_EQ(assumptions.size(), 44u);
}

TEST(AnalysisDataTest, BlankPositionsOfEachLayout) {
  // Value bytes that are never blanks, so every blank found is filler.
  AnalysisData d;
  // Every value byte is 0x41, so every 0x20 found in the record must be filler.
  for (const SavedValue& v : SavedValues(d)) *v.value = FromBits(0x41414141);
  std::vector<FileRecord> records = EncodeDataFiles(d, FileSet::kSaved);
  auto blanks_of = [](const Bytes& record, size_t end) {
    std::vector<size_t> at;
    for (size_t i = 0; i < end; ++i) {
      if (record[i] == 0x20) at.push_back(i);
    }
    return at;
  };
  std::vector<size_t> amounts;
  // One blank after each 5-byte field: offsets 4, 9, up to 109, which makes 22 positions.
  for (size_t i = 4; i < 110; i += 5) amounts.push_back(i);
  std::vector<size_t> balances;
  for (size_t field = 0; field < 40; field += 10) {
    // For each 10-byte field, bytes 4 to 9 are blank.
    for (size_t i = field + 4; i < field + 10; ++i) balances.push_back(i);
  }
  std::vector<size_t> rates;
  for (size_t i = 4; i < 40; i += 5) rates.push_back(i);
  EXPECT_EQ(blanks_of(records[0].record, 110), amounts);
  EXPECT_EQ(blanks_of(records[1].record, 40), balances);
  EXPECT_EQ(blanks_of(records[2].record, 40), rates);
  // Only the numbers are scanned. From offset 24 the default texts, which are blanks, would show
  // as blanks even though they are data.
  EXPECT_EQ(blanks_of(records[3].record, 24), std::vector<size_t>{});
}

TEST(AnalysisDataTest, RateOfSixAndAHalf) {
  AnalysisData d;
  d.current.net_rate = 6.5f;
  Bytes rates = EncodeDataFiles(d, FileSet::kSaved)[2].record;
  // 6.5f is 0x40D00000. Written low byte first this gives 00 00 D0 40, then the field's blank.
  EXPECT_EQ(Bytes(rates.begin(), rates.begin() + 5), (Bytes{0x00, 0x00, 0xD0, 0x40, 0x20}));
}

TEST(AnalysisDataTest, EveryValueRoundTripsBitForBit) {
  const uint32_t kTestCases[] = {
      0x7FC12345,  // quiet NaN with a payload
      0xFF800001,  // signalling NaN, sign set
      0x80000000,  // -0
      0x00000001,  // smallest subnormal
      0x7F800000,  // infinity
      0x20202020,  // a value that looks like blanks
      0x00000000, 0x40D00000, 0xC2C80000, 0x7F7FFFFF,
  };
  // Each value in turn lands in every field, beside its neighbours in the list.
  for (size_t shift = 0; shift < std::size(kTestCases); ++shift) {
    // Entry i gets kTestCases[(shift + i) % 10]. Over the ten shifts, each value lands in every
    // one of the 40 fields.
    AnalysisData original;
    size_t k = shift;
    for (const SavedValue& v : SavedValues(original)) {
      *v.value = FromBits(kTestCases[k++ % std::size(kTestCases)]);
    }
    // The texts hold zeros, a blank, 0xFF and trailing data, so any trimming or blank-padding of
    // text would fail.
    original.reserved_text1 = {0, 1, 2, 0x20, 0xFF, 0, 0, 0, 0, 9};
    original.reserved_text2 = {0x20, 0x20, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<FileRecord> records = EncodeDataFiles(original, FileSet::kSaved);
    AnalysisData read;
    // `read` starts with zero numbers and blank texts, so every expected value must come from the
    // records.
    DecodeDataFiles({records[0].record, records[1].record, records[2].record, records[3].record},
                    &read);
    std::vector<SavedValue> want = SavedValues(original);
    std::vector<SavedValue> got = SavedValues(read);
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(BitsOf(*got[i].value), BitsOf(*want[i].value)) << want[i].name;
    }
    EXPECT_EQ(read.reserved_text1, original.reserved_text1);
    EXPECT_EQ(read.reserved_text2, original.reserved_text2);
  }
}

// Files the module created are empty: every number reads 0, each reserved text ten zero
// bytes, and those are written back as ten zero bytes, not as blanks.
TEST(AnalysisDataTest, EmptyFilesReadZerosAndWriteThemBack) {
  FakeFileSystem files;
  AnalysisData data = Numbered();
  // Reading a set that does not exist yet must create its four files empty and read every value as
  // zero, replacing the Numbered values.
  ReadDataFiles(files, FileSet::kSaved, &data);
  for (const SavedValue& v : SavedValues(data)) EXPECT_EQ(BitsOf(*v.value), 0u) << v.name;
  for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
    EXPECT_EQ(files.files.at(name), Bytes{}) << name;
  }
  WriteDataFiles(files, FileSet::kSaved, data);
  Bytes assumptions = files.files.at("DISD.DAT");
  // The numbers come back as zero bytes, and the texts as the ten zero bytes that were read, not
  // as the default blanks.
  EXPECT_EQ(assumptions, Bytes(44, 0));
  EXPECT_EQ(files.writes, 1);  // the four files as one set
}

TEST(AnalysisDataTest, ShortAmountsFileGivesTheFirstTenValues) {
  AnalysisData numbered = Numbered();
  Bytes amounts = EncodeDataFiles(numbered, FileSet::kSaved)[0].record;
  // Fifty bytes keep the fields at offsets 0 to 45, which are the first ten values. ira_income at
  // offset 50 is lost, so it reads as zero.
  amounts.resize(50);
  AnalysisData read = Numbered();
  // `read` starts as Numbered, so each expected zero proves the value was overwritten from the
  // short or empty records.
  DecodeDataFiles({amounts, {}, {}, {}}, &read);
  const Situation& c = read.current;
  const Situation& n = numbered.current;
  EXPECT_EQ((std::vector<float>{c.j1, c.j2, c.j3, c.j4, c.j5a, c.savings_income, c.j8, c.j6, c.j7,
                                c.total_income}),
            (std::vector<float>{n.j1, n.j2, n.j3, n.j4, n.j5a, n.savings_income, n.j8, n.j6, n.j7,
                                n.total_income}));
  EXPECT_EQ(c.ira_income, 0);
  const Situation& p = read.proposed;
  for (float v : {p.j1, p.j2, p.j3, p.j4, p.j5a, p.savings_income, p.j8, p.j6, p.j7, p.total_income,
                  p.ira_income, c.j9, c.f1, p.net_rate}) {
    EXPECT_EQ(v, 0);
  }
}

TEST(AnalysisDataTest, SampleDataSet) {
  AnalysisData d = Numbered();
  // The copy keeps the values that the sample set must leave untouched.
  AnalysisData before = d;
  LoadSampleDataSet(&d);
  struct SampleCase {
    const char* name;
    // This is a pointer to member, so one table can check the same field on both situations.
    float Situation::*member;
    float current;
    float proposed;
  };
  const SampleCase kTestCases[] = {
      {"J1", &Situation::j1, 9000, 9000},
      {"J2", &Situation::j2, 1500, 2000},
      {"J3", &Situation::j3, 0, 0},
      {"J4", &Situation::j4, 1000, 1000},
      {"J5A", &Situation::j5a, 2667, 2667},
      {"J6", &Situation::j6, 650, 650},
      {"J7", &Situation::j7, 0, 0},
      {"J8", &Situation::j8, 0, 0},
      {"J9", &Situation::j9, 173200, 173200},
      {"J10", &Situation::j10, 311000, 323000},
      {"F1", &Situation::f1, 10, 10},
      {"F2", &Situation::f2, 35, 25},
      {"savings", &Situation::savings_income, 938, 1083},
      {"IRA", &Situation::ira_income, 1685, 2019},
      {"total", &Situation::total_income, 8440, 9418},
      {"net rate", &Situation::net_rate, 6.5f, 7.5f},
      {"after-tax rate", &Situation::after_tax_rate, 6.5f, 6.5f},
      {"spare rate 1", &Situation::spare_rate1, 6.5f, 7.5f},
      // Untouched by the sample set.
      {"spare rate 2", &Situation::spare_rate2, before.current.spare_rate2,
       before.proposed.spare_rate2},
      {"spare rate 3", &Situation::spare_rate3, before.current.spare_rate3,
       before.proposed.spare_rate3},
  };
  for (const SampleCase& c : kTestCases) {
    EXPECT_EQ(d.current.*c.member, c.current) << c.name;
    EXPECT_EQ(d.proposed.*c.member, c.proposed) << c.name;
  }
  EXPECT_EQ(d.reserved_number1, before.reserved_number1);
  EXPECT_EQ(d.reserved_number2, before.reserved_number2);
  EXPECT_EQ(d.reserved_text1, before.reserved_text1);
  EXPECT_EQ(d.reserved_text2, before.reserved_text2);
}

constexpr char kGetting[] = "\f\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n";
constexpr char kSaving[] = "\f\n\n\nSAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN\n";

// Saved files hold J1 current 1111, hand-over files 2222; memory holds 5.
FakeFileSystem FilesWithBothSets() {
  // The first write would otherwise be counted, so `writes` is reset to 0 and each test sees only
  // the writes its own call makes.
  FakeFileSystem files;
  AnalysisData saved;
  saved.current.j1 = 1111;
  AnalysisData handed;
  handed.current.j1 = 2222;
  WriteDataFiles(files, FileSet::kSaved, saved);
  WriteDataFiles(files, FileSet::kHandOver, handed);
  files.writes = 0;
  return files;
}

// The arguments follow the order run_mode, resume_code, request_code, module_mode in every table
// below.
ControlRecord Record(int run_mode, int resume_code, int request_code, int module_mode) {
  ControlRecord record;
  record.run_mode = run_mode;
  record.resume_code = resume_code;
  record.request_code = request_code;
  record.module_mode = module_mode;
  return record;
}

TEST(AnalysisDataTest, LoadAtStartDecidesInOrder) {
  struct LoadCase {
    const char* name;
    ControlRecord record;
    const char* screen;
    float j1;  // 5: nothing read
  };
  // Run modes 0 and 1 read nothing and print nothing. Run mode 4 reads the saved set, except that
  // resume 1 with request 7 in mode 2 reads the hand-over set. The other resume-1 cases print only
  // a form feed and keep the data in memory.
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
    // Loading must never change or write any file.
    EXPECT_EQ(files.files, before) << c.name;
    EXPECT_EQ(files.writes, 0) << c.name;
  }
}

TEST(AnalysisDataTest, FirstRegularStartCreatesTheSavedFilesEmpty) {
  FakeFileSystem files;
  FakeIo io;
  Console console(io);
  AnalysisData data = Numbered();
  // With no files present, a regular start creates the four saved files empty. Every number then
  // reads 0 and the texts read as zero bytes, which is what ReservedText{} is.
  LoadAtStart(console, files, Record(4, 0, 2, 1), &data);
  std::map<std::string, Bytes> expected = {
      {"DISA.DAT", {}}, {"DISB.DAT", {}}, {"DISC.DAT", {}}, {"DISD.DAT", {}}};
  EXPECT_EQ(files.files, expected);
  EXPECT_EQ(data.current.j1, 0);
  EXPECT_EQ(data.reserved_text1, ReservedText{});
}

// Each save stores the record it is given, with the data files only where the mode
// asks, as one save: synced for the saved files, unsynced for the hand-over files.
TEST(AnalysisDataTest, SavesWriteOnlyWhereTheModeAsks) {
  enum class Save { kSaved, kQuestionnaire, kHelp };
  struct SaveCase {
    const char* name;
    Save save;
    ControlRecord record;
    const char* screen;
    bool with_data;
  };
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
    // The saved save uses the saved set. Both hand-over saves use the hand-over set.
    FileSet set = c.save == Save::kSaved ? FileSet::kSaved : FileSet::kHandOver;
    FakeFileSystem::Save expected_save{
        {}, c.save == Save::kSaved ? Durability::kSynced : Durability::kUnsynced};
    std::map<std::string, Bytes> expected;
    if (c.with_data) {
      for (FileRecord& record : EncodeDataFiles(data, set)) {
        expected[record.name] = record.record;
        expected_save.names.push_back(record.name);
      }
    }
    auto stored = EncodeControlRecord(c.record);
    // EncodeControlRecord's result is converted to Bytes so it can be compared with the stored
    // file contents.
    expected["OPNS.CTR"] = Bytes(stored.begin(), stored.end());
    expected_save.names.push_back("OPNS.CTR");
    EXPECT_EQ(files.files, expected);
    EXPECT_EQ(files.saves, std::vector<FakeFileSystem::Save>{expected_save});
  }
}

// Records the order of the file operations.
class LoggingFileSystem : public FakeFileSystem {
 public:
  // Each override logs the names and then calls the base class, so the files still change as
  // usual.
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

TEST(AnalysisDataTest, DeleteDataFiles) {
  // The expected log names all eight files, saved set then hand-over set, including the two erased
  // below.
  const std::vector<std::string> kRemoves = {
      "remove DISA.DAT", "remove DISB.DAT", "remove DISC.DAT", "remove DISD.DAT",
      "remove DISF.DAT", "remove DISG.DAT", "remove DISH.DAT", "remove DISI.DAT"};
  struct DeleteCase {
    const char* name;
    ControlRecord record;
    bool record_written;
    bool deletes;
  };
  // A record with resume code 1 in run mode 4 is written first with resume code 0. Demonstration
  // mode touches nothing.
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
    files.files.erase("DISB.DAT");  // a missing file is skipped
    files.files.erase("DISH.DAT");
    files.files["OTHER.DAT"] = {1};
    auto before = files.files;
    ControlRecord record = c.record;
    DeleteDataFiles(files, &record);

    std::vector<std::string> log;
    if (c.record_written) log.push_back("write OPNS.CTR");
    if (c.deletes) log.insert(log.end(), kRemoves.begin(), kRemoves.end());
    EXPECT_EQ(files.log, log) << c.name;
    if (c.record_written) {
      ControlRecord stored = c.record;
      // Only the resume code changes, both in the caller's record and in the stored copy.
      stored.resume_code = 0;
      EXPECT_EQ(record, stored) << c.name;
      EXPECT_EQ(RecordRead(files), stored) << c.name;
    } else {
      EXPECT_EQ(record, c.record) << c.name;
    }
    if (c.deletes) {
      // The eight removals form one save.
      EXPECT_EQ(files.saves.back().names.size(), 8u) << c.name << ": one set";
      EXPECT_EQ(files.Exists("OTHER.DAT"), true) << c.name;
      // OTHER.DAT survives, together with OPNS.CTR when it was written.
      EXPECT_EQ(files.files.size(), c.record_written ? 2u : 1u) << c.name;
    } else {
      EXPECT_EQ(files.files, before) << c.name;
    }
  }
}

}  // namespace
}  // namespace kesta::module
