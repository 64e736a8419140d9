/*
 * Converts the planning module's analysis data to and from four fixed-length binary records, and
 * stores or loads them through FileSystem together with the control record. Per-record layout
 * tables map byte offsets to float members through accessor functions. Encoding starts from a
 * record of spaces and writes each float as four little-endian bytes; decoding pads short records
 * with zeros first. The save functions put the data records and the control record into one
 * WriteRecords call, synced for the saved set and unsynced for the hand-over set. Loading and
 * deleting depend on regular mode and on the record's resume and request codes.
 */
#include "module/analysis_data.h"

#include <algorithm>
#include <cstring>

namespace kesta::module {
namespace {

using FloatOf = float& (*)(AnalysisData&);

// One float of a record. The accessor finds the member in an AnalysisData, offset is where its
// bytes start in the record, and width is the size of its field in the file.
struct NumberField {
  FloatOf value;
  size_t offset;
  size_t width;  // four value bytes, then blanks
};

// The number fields of one record; the assumptions record also has two text fields.
struct Layout {
  std::vector<NumberField> numbers;
};

// Builds a captureless lambda that returns a reference to one member of one situation; being
// captureless, it converts to the FloatOf function pointer.
#define KESTA_SIDE(side, member) [](AnalysisData& d) -> float& { return d.side.member; }

// Amounts record: the same eleven values for each situation.
Layout AmountsLayout() {
  Layout layout;
  // These lists follow the file order, not the struct order: savings_income comes between j5a and
  // j8, and total_income and ira_income close each list. Reordering them changes the file format.
  const FloatOf current[] = {KESTA_SIDE(current, j1),        KESTA_SIDE(current, j2),
                             KESTA_SIDE(current, j3),        KESTA_SIDE(current, j4),
                             KESTA_SIDE(current, j5a),       KESTA_SIDE(current, savings_income),
                             KESTA_SIDE(current, j8),        KESTA_SIDE(current, j6),
                             KESTA_SIDE(current, j7),        KESTA_SIDE(current, total_income),
                             KESTA_SIDE(current, ira_income)};
  const FloatOf proposed[] = {KESTA_SIDE(proposed, j1),        KESTA_SIDE(proposed, j2),
                              KESTA_SIDE(proposed, j3),        KESTA_SIDE(proposed, j4),
                              KESTA_SIDE(proposed, j5a),       KESTA_SIDE(proposed, savings_income),
                              KESTA_SIDE(proposed, j8),        KESTA_SIDE(proposed, j6),
                              KESTA_SIDE(proposed, j7),        KESTA_SIDE(proposed, total_income),
                              KESTA_SIDE(proposed, ira_income)};
  size_t offset = 0;
  // Eleven current fields and then eleven proposed fields, each five bytes: offsets 0 to 50 and 55
  // to 105. That gives 22 × 5 = 110 bytes, the amounts size in kRecordSizes.
  for (FloatOf f : current) layout.numbers.push_back({f, offset, 5}), offset += 5;
  for (FloatOf f : proposed) layout.numbers.push_back({f, offset, 5}), offset += 5;
  return layout;
}

// Four ten-byte fields, 4 × 10 = 40 bytes, matching the balances size.
Layout BalancesLayout() {
  return {{{KESTA_SIDE(current, j9), 0, 10},
           {KESTA_SIDE(current, j10), 10, 10},
           {KESTA_SIDE(proposed, j9), 20, 10},
           {KESTA_SIDE(proposed, j10), 30, 10}}};
}

// Current and proposed rates alternate; the eight five-byte fields fill all 40 bytes.
Layout RatesLayout() {
  return {{{KESTA_SIDE(current, net_rate), 0, 5},
           {KESTA_SIDE(proposed, net_rate), 5, 5},
           {KESTA_SIDE(current, spare_rate1), 10, 5},
           {KESTA_SIDE(proposed, spare_rate1), 15, 5},
           {KESTA_SIDE(current, spare_rate2), 20, 5},
           {KESTA_SIDE(proposed, spare_rate2), 25, 5},
           {KESTA_SIDE(current, spare_rate3), 30, 5},
           {KESTA_SIDE(proposed, spare_rate3), 35, 5}}};
}

// Six four-byte fields with no blank padding fill bytes 0 to 23, and the texts follow at
// kText1Offset. The reserved numbers need their own lambdas because they are not inside a
// Situation.
Layout AssumptionsLayout() {
  return {{{[](AnalysisData& d) -> float& { return d.reserved_number1; }, 0, 4},
           {KESTA_SIDE(current, f2), 4, 4},
           {[](AnalysisData& d) -> float& { return d.reserved_number2; }, 8, 4},
           {KESTA_SIDE(proposed, f2), 12, 4},
           {KESTA_SIDE(current, f1), 16, 4},
           {KESTA_SIDE(proposed, f1), 20, 4}}};
}

#undef KESTA_SIDE

// Each text takes ten bytes: text 1 fills bytes 24 to 33 and text 2 fills bytes 34 to 43, which
// ends exactly at the assumptions size of 44.
constexpr size_t kText1Offset = 24;
constexpr size_t kText2Offset = 34;

// Built once, on the first call, as a function-local static. Index i describes the same file as
// DataFileNames(set)[i] and kRecordSizes[i].
const std::array<Layout, 4>& Layouts() {
  static const std::array<Layout, 4> layouts = {AmountsLayout(), BalancesLayout(), RatesLayout(),
                                                AssumptionsLayout()};
  return layouts;
}

// Writes the float's bit pattern least significant byte first, so the files have the same byte
// order on any host. For example, 1.0f (bits 0x3F800000) becomes the bytes 00 00 80 3F.
void PutFloat(float value, uint8_t* out) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Inverse of PutFloat: reassembles the bits from four bytes, lowest first. Four zero bytes give
// 0.0f.
float GetFloat(const uint8_t* in) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(in[i]) << (8 * i);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Three blank lines, then the message.
void ShowWaitMessage(Console& console, std::string_view message) {
  console.BlankLines(3);
  console.Line(message);
}

constexpr std::string_view kGettingData = "GETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN";
constexpr std::string_view kSavingData = "SAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN";

// The saved files protect the user's analysis across a power cut; the hand-over files
// only carry it across a visit to the help and questionnaire unit (file_system.h).
Durability DurabilityOf(FileSet set) {
  return set == FileSet::kSaved ? Durability::kSynced : Durability::kUnsynced;
}

// Stores `record` together with the files of `set` holding `data` (or, when `with_data`
// is false, alone) as one save.
void SaveWithRecord(FileSystem& files, const ControlRecord& record, FileSet set, bool with_data,
                    const AnalysisData& data) {
  // The data records come first and the control record last, all handed to one WriteRecords call.
  // When with_data is false, only the control record is written.
  std::vector<FileRecord> writes;
  if (with_data) writes = EncodeDataFiles(data, set);
  writes.push_back(ControlRecordFile(record));
  files.WriteRecords(writes, DurabilityOf(set));
}

}  // namespace

// Returns string literals, so the pointers stay valid after the call.
std::array<const char*, 4> DataFileNames(FileSet set) {
  if (set == FileSet::kSaved) return {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"};
  return {"DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT"};
}

std::vector<FileRecord> EncodeDataFiles(const AnalysisData& data, FileSet set) {
  AnalysisData copy = data;  // the accessors hand out references
  std::vector<FileRecord> records;
  auto names = DataFileNames(set);
  for (size_t i = 0; i < 4; ++i) {
    // Filled with spaces (0x20) first, so each field's bytes after its four value bytes are blank.
    Bytes bytes(kRecordSizes[i], 0x20);
    for (const NumberField& field : Layouts()[i].numbers) {
      PutFloat(field.value(copy), &bytes[field.offset]);
    }
    records.push_back({names[i], std::move(bytes)});
  }
  // Index 3 is the assumptions record; the texts go in after its numbers.
  Bytes& assumptions = records[3].record;
  std::copy(data.reserved_text1.begin(), data.reserved_text1.end(), &assumptions[kText1Offset]);
  std::copy(data.reserved_text2.begin(), data.reserved_text2.end(), &assumptions[kText2Offset]);
  return records;
}

void DecodeDataFiles(const std::array<Bytes, 4>& records, AnalysisData* data) {
  for (size_t i = 0; i < 4; ++i) {
    // Copied so that it can be resized. resize adds zero bytes to a short record, so missing
    // floats read as 0, and drops any bytes past the record size, so every layout offset is in
    // range.
    Bytes record = records[i];
    record.resize(kRecordSizes[i], 0);
    for (const NumberField& field : Layouts()[i].numbers) {
      field.value(*data) = GetFloat(&record[field.offset]);
    }
  }
  // The assumptions record is copied and padded a second time, here for the two ten-byte texts.
  Bytes assumptions = records[3];
  assumptions.resize(kRecordSizes[3], 0);
  std::copy_n(&assumptions[kText1Offset], 10, data->reserved_text1.begin());
  std::copy_n(&assumptions[kText2Offset], 10, data->reserved_text2.begin());
}

void ReadDataFiles(FileSystem& files, FileSet set, AnalysisData* data) {
  std::array<Bytes, 4> records;
  auto names = DataFileNames(set);
  // ReadRecord is given each file's expected size, and DecodeDataFiles still pads whatever comes
  // back.
  for (size_t i = 0; i < 4; ++i) records[i] = files.ReadRecord(names[i], kRecordSizes[i]);
  DecodeDataFiles(records, data);
}

void WriteDataFiles(FileSystem& files, FileSet set, const AnalysisData& data) {
  // One WriteRecords call covers all four files, synced only for the saved set.
  files.WriteRecords(EncodeDataFiles(data, set), DurabilityOf(set));
}

// Members not set here keep their values, among them spare_rate2, spare_rate3 and the reserved
// fields.
void LoadSampleDataSet(AnalysisData* data) {
  Situation& c = data->current;
  Situation& p = data->proposed;
  c.j1 = p.j1 = 9000;
  c.j2 = 1500;
  p.j2 = 2000;
  c.j3 = p.j3 = 0;
  c.j4 = p.j4 = 1000;
  c.j5a = p.j5a = 2667;
  c.j6 = p.j6 = 650;
  c.j7 = p.j7 = 0;
  c.j8 = p.j8 = 0;
  c.j9 = p.j9 = 173200;
  c.j10 = 311000;
  p.j10 = 323000;
  c.f1 = p.f1 = 10;
  c.f2 = 35;
  p.f2 = 25;
  c.savings_income = 938;
  p.savings_income = 1083;
  c.ira_income = 1685;
  p.ira_income = 2019;
  c.total_income = 8440;
  p.total_income = 9418;
  c.net_rate = 6.5f;
  p.net_rate = 7.5f;
  c.after_tax_rate = p.after_tax_rate = 6.5f;
  c.spare_rate1 = 6.5f;
  p.spare_rate1 = 7.5f;
}

void LoadAtStart(Console& console, FileSystem& files, const ControlRecord& record,
                 AnalysisData* data) {
  // Outside regular mode, *data is left as it is, so a sample set loaded earlier stays in use.
  if (!IsRegular(record)) return;
  // When the record points at the hand-over files, they are read only after questionnaire printing
  // in current versus proposed mode. In every other case of this branch, the screen is cleared but
  // *data is unchanged and the saved files are not read.
  if (record.resume_code == kResumeHandOverData) {
    console.Clear();
    if (record.request_code == kRequestQuestionnaire && IsCurrentVersusProposed(record)) {
      ShowWaitMessage(console, kGettingData);
      ReadDataFiles(files, FileSet::kHandOver, data);
    }
    return;
  }
  console.Clear();
  ShowWaitMessage(console, kGettingData);
  ReadDataFiles(files, FileSet::kSaved, data);
}

void SaveRecordAndSavedFiles(Console& console, FileSystem& files, const ControlRecord& record,
                             const AnalysisData& data) {
  // Outside regular mode only the record is written, and the screen is neither cleared nor given
  // the message.
  bool with_data = IsRegular(record);
  if (with_data) {
    console.Clear();
    ShowWaitMessage(console, kSavingData);
  }
  SaveWithRecord(files, record, FileSet::kSaved, with_data, data);
}

void SaveRecordAndHandOverForQuestionnaire(Console& console, FileSystem& files,
                                           const ControlRecord& record, const AnalysisData& data) {
  // Both conditions must hold for the hand-over files to be written; otherwise only the record is
  // written, without a message.
  bool with_data = IsRegular(record) && IsCurrentVersusProposed(record);
  if (with_data) {
    console.Clear();
    ShowWaitMessage(console, kSavingData);
  }
  SaveWithRecord(files, record, FileSet::kHandOver, with_data, data);
}

void SaveRecordAndHandOverForHelp(FileSystem& files, const ControlRecord& record,
                                  const AnalysisData& data) {
  // Takes no console: this hand-over is written without any message, and with data only in regular
  // mode.
  SaveWithRecord(files, record, FileSet::kHandOver, IsRegular(record), data);
}

void DeleteDataFiles(FileSystem& files, ControlRecord* record) {
  // Demonstration mode returns before touching the record or any file.
  if (!IsRegular(*record)) return;
  // The record is rewritten before the files are removed. A stop between the two steps therefore
  // does not leave a stored record pointing at hand-over files that are gone.
  if (record->resume_code == kResumeHandOverData) {
    record->resume_code = kResumeIntroduction;
    RecordWrite(files, *record);
  }
  std::vector<std::string> names;
  // All eight names, saved set first, go to one RemoveFiles call.
  for (FileSet set : {FileSet::kSaved, FileSet::kHandOver}) {
    for (const char* name : DataFileNames(set)) names.push_back(name);
  }
  files.RemoveFiles(names);
}

}  // namespace kesta::module
