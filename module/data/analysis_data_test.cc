/*
 * Tests the data-file codec. EncodeDataFiles turns an AnalysisData into four fixed-size records,
 * DecodeDataFiles reads them back, and LoadSampleDataSet fills a demonstration set. The expected
 * records are built here byte by byte, each field being its four value bytes, low byte first,
 * followed by its blanks, so any change to the codec's layout shows up as a mismatch. Other cases
 * check where the filler blanks fall, that every float (NaNs, infinities and -0 included) survives
 * a round trip bit for bit, how a truncated amounts record decodes, and which values the sample
 * set replaces.
 */
#include "module/data/analysis_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/data/data_test_values.h"

namespace kesta::module {
namespace {

using data_testing::BitsOf;
using data_testing::FromBits;
using data_testing::Numbered;
using data_testing::SavedValue;
using data_testing::SavedValues;

// The bytes of one number field: four value bytes, then `blanks` blanks.
Bytes Field(float value, size_t blanks) {
  // The value bytes go low byte first: 6.5f has bits 0x40D00000, so its field starts 00 00 D0 40,
  // followed by its blanks.
  uint32_t bits = BitsOf(value);
  // Every byte starts as a blank (0x20); the loop then overwrites only the first four, so the
  // blanks remain after them.
  Bytes bytes(4 + blanks, 0x20);
  for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  return bytes;
}

// Appends the parts in the order given; the test uses it to add one field at a time.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The four records laid out field by field from the record tables, independently of
// the codec's own layout tables.
TEST(AnalysisDataTest, RecordsFollowTheFourLayouts) {
  // Numbered gives every saved value a different number, so a field written to the wrong slot
  // shows as different bytes rather than as two equal zeros.
  AnalysisData d = Numbered();
  const Situation& c = d.current;
  const Situation& p = d.proposed;
  Bytes amounts;
  // The amounts record has eleven fields per situation, current first, each of five bytes: 2 × 11
  // × 5 = 110 bytes.
  for (const Situation* s : {&c, &p}) {
    for (float v : {s->j1, s->j2, s->j3, s->j4, s->j5a, s->savings_income, s->j8, s->j6, s->j7,
                    s->total_income, s->ira_income}) {
      amounts = Concat({amounts, Field(v, 1)});
    }
  }
  // The balances record has four ten-byte fields (four value bytes, six blanks), current J9 and
  // J10 before the proposed ones: 40 bytes.
  Bytes balances = Concat({Field(c.j9, 6), Field(c.j10, 6), Field(p.j9, 6), Field(p.j10, 6)});
  // The rates record alternates current and proposed for each rate, eight five-byte fields: 40
  // bytes.
  Bytes rates = Concat({Field(c.net_rate, 1), Field(p.net_rate, 1), Field(c.spare_rate1, 1),
                        Field(p.spare_rate1, 1), Field(c.spare_rate2, 1), Field(p.spare_rate2, 1),
                        Field(c.spare_rate3, 1), Field(p.spare_rate3, 1)});
  // The six numbers of the assumptions record are packed with no blanks (24 bytes) and interleave
  // the reserved numbers with F2 and F1; the two ten-byte reserved texts follow, for 44 bytes in
  // all.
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
      // The comparison picks the row of kNames: false gives the saved names, true the hand-over
      // names.
      EXPECT_EQ(records[i].name, kNames[set == FileSet::kHandOver][i]);
      EXPECT_EQ(records[i].record, *expected[i]) << records[i].name;
    }
  }
  // These sizes check the hand-built records themselves, so a mistake in this test's own layout is
  // caught as well as one in the codec.
  ASSERT_EQ(amounts.size(), 110u);
  ASSERT_EQ(balances.size(), 40u);
  ASSERT_EQ(rates.size(), 40u);
  ASSERT_EQ(assumptions.size(), 44u);
}

TEST(AnalysisDataTest, BlankPositionsOfEachLayout) {
  // Value bytes that are never blanks, so every blank found is filler.
  AnalysisData d;
  for (const SavedValue& v : SavedValues(d)) *v.value = FromBits(0x41414141);
  std::vector<FileRecord> records = EncodeDataFiles(d, FileSet::kSaved);
  // Collects the offsets of 0x20 bytes among the first `end` bytes of a record.
  auto blanks_of = [](const Bytes& record, size_t end) {
    std::vector<size_t> at;
    for (size_t i = 0; i < end; ++i) {
      if (record[i] == 0x20) at.push_back(i);
    }
    return at;
  };
  std::vector<size_t> amounts;
  // One blank after each five-byte field, at offsets 4, 9, …, 109.
  for (size_t i = 4; i < 110; i += 5) amounts.push_back(i);
  std::vector<size_t> balances;
  // Each ten-byte balance field has its blanks at offsets 4 to 9 within the field, for example 14
  // to 19 for the second field.
  for (size_t field = 0; field < 40; field += 10) {
    for (size_t i = field + 4; i < field + 10; ++i) balances.push_back(i);
  }
  std::vector<size_t> rates;
  for (size_t i = 4; i < 40; i += 5) rates.push_back(i);
  EXPECT_EQ(blanks_of(records[0].record, 110), amounts);
  EXPECT_EQ(blanks_of(records[1].record, 40), balances);
  EXPECT_EQ(blanks_of(records[2].record, 40), rates);
  // Only the 24 bytes of packed numbers are scanned, which have no filler at all; the reserved
  // texts after them are left out.
  EXPECT_EQ(blanks_of(records[3].record, 24), std::vector<size_t>{});
}

TEST(AnalysisDataTest, RateOfSixAndAHalf) {
  AnalysisData d;
  d.current.net_rate = 6.5f;
  // Index 2 is the rates record, whose first field is the current net rate.
  Bytes rates = EncodeDataFiles(d, FileSet::kSaved)[2].record;
  // The fifth byte is the field's filler blank, not part of the value.
  EXPECT_EQ(Bytes(rates.begin(), rates.begin() + 5), (Bytes{0x00, 0x00, 0xD0, 0x40, 0x20}));
}

TEST(AnalysisDataTest, EveryValueRoundTripsBitForBit) {
  // These are patterns that float equality or a blank-trimming reader would lose: NaN never equals
  // itself, -0 equals 0, and 0x20202020 is four blank bytes.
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
    AnalysisData original;
    // Starting at `shift` rotates the list, so over the ten passes every value reaches every
    // field; for example, with shift 3 the first field gets 0x00000001.
    size_t k = shift;
    for (const SavedValue& v : SavedValues(original)) {
      *v.value = FromBits(kTestCases[k++ % std::size(kTestCases)]);
    }
    // Zeros, blanks and 0xFF in the reserved texts check that all ten bytes come back as they
    // were, with none trimmed or padded.
    original.reserved_text1 = {0, 1, 2, 0x20, 0xFF, 0, 0, 0, 0, 9};
    original.reserved_text2 = {0x20, 0x20, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<FileRecord> records = EncodeDataFiles(original, FileSet::kSaved);
    AnalysisData read;
    DecodeDataFiles({records[0].record, records[1].record, records[2].record, records[3].record},
                    &read);
    std::vector<SavedValue> want = SavedValues(original);
    std::vector<SavedValue> got = SavedValues(read);
    for (size_t i = 0; i < want.size(); ++i) {
      // Compared as bits, because float equality would fail on NaN and would let -0 pass as 0.
      EXPECT_EQ(BitsOf(*got[i].value), BitsOf(*want[i].value)) << want[i].name;
    }
    EXPECT_EQ(read.reserved_text1, original.reserved_text1);
    EXPECT_EQ(read.reserved_text2, original.reserved_text2);
  }
}

TEST(AnalysisDataTest, ShortAmountsFileGivesTheFirstTenValues) {
  AnalysisData numbered = Numbered();
  Bytes amounts = EncodeDataFiles(numbered, FileSet::kSaved)[0].record;
  // Keeps only the first 50 bytes: ten five-byte fields, the current J1 through total income.
  amounts.resize(50);
  // Starting from Numbered rather than zeros shows that the missing fields are set to 0, not left
  // as they were.
  AnalysisData read = Numbered();
  DecodeDataFiles({amounts, {}, {}, {}}, &read);
  const Situation& c = read.current;
  const Situation& n = numbered.current;
  EXPECT_EQ((std::vector<float>{c.j1, c.j2, c.j3, c.j4, c.j5a, c.savings_income, c.j8, c.j6, c.j7,
                                c.total_income}),
            (std::vector<float>{n.j1, n.j2, n.j3, n.j4, n.j5a, n.savings_income, n.j8, n.j6, n.j7,
                                n.total_income}));
  // The eleventh current field was cut off, so it reads 0.
  EXPECT_EQ(c.ira_income, 0);
  const Situation& p = read.proposed;
  for (float v : {p.j1, p.j2, p.j3, p.j4, p.j5a, p.savings_income, p.j8, p.j6, p.j7, p.total_income,
                  p.ira_income, c.j9, c.f1, p.net_rate}) {
    EXPECT_EQ(v, 0);
  }
}

TEST(AnalysisDataTest, SampleDataSet) {
  AnalysisData d = Numbered();
  // A copy to compare against the fields the sample set must leave alone.
  AnalysisData before = d;
  LoadSampleDataSet(&d);
  struct SampleCase {
    const char* name;
    // A pointer to member lets one table row check the same field in both situations.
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
  // The reserved numbers and texts come through LoadSampleDataSet unchanged.
  EXPECT_EQ(d.reserved_number1, before.reserved_number1);
  EXPECT_EQ(d.reserved_number2, before.reserved_number2);
  EXPECT_EQ(d.reserved_text1, before.reserved_text1);
  EXPECT_EQ(d.reserved_text2, before.reserved_text2);
}

}  // namespace
}  // namespace kesta::module
