/*
 * Encodes and decodes the planning module's data set as the four fixed-length records of a file
 * set. Each record has a table of number fields, each giving the offset of the value and where it
 * lives in AnalysisData. Encoding starts from an all-blank record and writes each value at its
 * offset, so the gaps stay as blank filler. Decoding pads each record with zeros to its full size
 * and reads the same offsets back. The assumptions record also carries the two ten-byte texts
 * after its numbers.
 */
#include "module/data/analysis_data.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace kesta::module {
namespace {

// Where a number field's value lives: a member of one situation, or of the whole set.
struct Place {
  // Set `side` and `member` to reach a situation's member, or set only `whole` for a member of
  // AnalysisData itself. Get and Set test `side` to choose between the two.
  Situation AnalysisData::*side = nullptr;
  float Situation::*member = nullptr;
  float AnalysisData::*whole = nullptr;

  float Get(const AnalysisData& data) const { return side ? data.*side.*member : data.*whole; }
  void Set(AnalysisData& data, float value) const {
    (side ? data.*side.*member : data.*whole) = value;
  }
};

constexpr Place Current(float Situation::*member) { return {&AnalysisData::current, member}; }
constexpr Place Proposed(float Situation::*member) { return {&AnalysisData::proposed, member}; }
constexpr Place Whole(float AnalysisData::*member) { return {nullptr, nullptr, member}; }

// A number field: four bytes at `offset`; the rest of its width is blank filler.
struct NumberField {
  Place place;
  size_t offset;
};

// The number fields of each record, as the header's tables give them.
constexpr NumberField kAmountFields[] = {
    {Current(&Situation::j1), 0},
    {Current(&Situation::j2), 5},
    {Current(&Situation::j3), 10},
    {Current(&Situation::j4), 15},
    {Current(&Situation::j5a), 20},
    {Current(&Situation::savings_income), 25},
    {Current(&Situation::j8), 30},
    {Current(&Situation::j6), 35},
    {Current(&Situation::j7), 40},
    {Current(&Situation::total_income), 45},
    {Current(&Situation::ira_income), 50},
    {Proposed(&Situation::j1), 55},
    {Proposed(&Situation::j2), 60},
    {Proposed(&Situation::j3), 65},
    {Proposed(&Situation::j4), 70},
    {Proposed(&Situation::j5a), 75},
    {Proposed(&Situation::savings_income), 80},
    {Proposed(&Situation::j8), 85},
    {Proposed(&Situation::j6), 90},
    {Proposed(&Situation::j7), 95},
    {Proposed(&Situation::total_income), 100},
    {Proposed(&Situation::ira_income), 105},
};

// Offsets step by 10, leaving six blanks after each value.
constexpr NumberField kBalanceFields[] = {
    {Current(&Situation::j9), 0},
    {Current(&Situation::j10), 10},
    {Proposed(&Situation::j9), 20},
    {Proposed(&Situation::j10), 30},
};

constexpr NumberField kRateFields[] = {
    {Current(&Situation::net_rate), 0},     {Proposed(&Situation::net_rate), 5},
    {Current(&Situation::spare_rate1), 10}, {Proposed(&Situation::spare_rate1), 15},
    {Current(&Situation::spare_rate2), 20}, {Proposed(&Situation::spare_rate2), 25},
    {Current(&Situation::spare_rate3), 30}, {Proposed(&Situation::spare_rate3), 35},
};

// Offsets step by 4 with no filler. Bytes 24 to 43 belong to the texts.
constexpr NumberField kAssumptionFields[] = {
    {Whole(&AnalysisData::reserved_number1), 0},
    {Current(&Situation::f2), 4},
    {Whole(&AnalysisData::reserved_number2), 8},
    {Proposed(&Situation::f2), 12},
    {Current(&Situation::f1), 16},
    {Proposed(&Situation::f1), 20},
};

// Index i matches kRecordSizes[i] and DataFileNames(set)[i].
constexpr std::span<const NumberField> kRecordFields[4] = {kAmountFields, kBalanceFields,
                                                           kRateFields, kAssumptionFields};

// The assumptions record's two text fields.
constexpr size_t kText1Offset = 24;
constexpr size_t kText2Offset = 34;

// Writes the bit pattern low byte first whatever the host byte order, so NaN payloads and -0
// survive.
void PutFloat(float value, uint8_t* out) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

float GetFloat(const uint8_t* in) {
  uint32_t bits = 0;
  // Rebuilds the little-endian bit pattern that PutFloat wrote.
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(in[i]) << (8 * i);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

std::array<const char*, 4> DataFileNames(FileSet set) {
  if (set == FileSet::kSaved) return {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"};
  return {"DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT"};
}

std::vector<FileRecord> EncodeDataFiles(const AnalysisData& data, FileSet set) {
  std::vector<FileRecord> records;
  auto names = DataFileNames(set);
  for (size_t i = 0; i < 4; ++i) {
    // The record starts as all blanks; only the value bytes are overwritten, which leaves the
    // filler blank.
    Bytes bytes(kRecordSizes[i], 0x20);
    for (const NumberField& field : kRecordFields[i]) {
      PutFloat(field.place.Get(data), &bytes[field.offset]);
    }
    records.push_back({names[i], std::move(bytes)});
  }
  Bytes& assumptions = records[3].record;
  // The texts fill offsets 24 to 43, the last 20 bytes of the 44-byte record, exactly as stored.
  std::copy(data.reserved_text1.begin(), data.reserved_text1.end(), &assumptions[kText1Offset]);
  std::copy(data.reserved_text2.begin(), data.reserved_text2.end(), &assumptions[kText2Offset]);
  return records;
}

void DecodeDataFiles(const std::array<Bytes, 4>& records, AnalysisData* data) {
  for (size_t i = 0; i < 4; ++i) {
    Bytes record = records[i];
    // A short record is padded with zero bytes, so missing values read as 0. A longer one is cut,
    // which ignores any bytes past the record.
    record.resize(kRecordSizes[i], 0);
    for (const NumberField& field : kRecordFields[i]) {
      field.place.Set(*data, GetFloat(&record[field.offset]));
    }
  }
  // This second padded copy of the assumptions record supplies the text bytes, which the
  // number-field loop does not read.
  Bytes assumptions = records[3];
  assumptions.resize(kRecordSizes[3], 0);
  std::copy_n(&assumptions[kText1Offset], 10, data->reserved_text1.begin());
  std::copy_n(&assumptions[kText2Offset], 10, data->reserved_text2.begin());
}

void LoadSampleDataSet(AnalysisData* data) {
  Situation& c = data->current;
  Situation& p = data->proposed;
  // The sample incomes match the current figures: 173200 at 6.5 percent gives 938 a month, 311000
  // gives 1685, and their total with the other sources is 8440.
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
  // after_tax_rate is set here as well, though no file holds it.
  c.after_tax_rate = p.after_tax_rate = 6.5f;
  c.spare_rate1 = 6.5f;
  p.spare_rate1 = 7.5f;
}

}  // namespace kesta::module
