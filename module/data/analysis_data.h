#ifndef KESTA_MODULE_DATA_ANALYSIS_DATA_H_
#define KESTA_MODULE_DATA_ANALYSIS_DATA_H_

// The planning module's data set and the byte format of its data files. This is a pure
// codec: it turns a data set into the records of its four files and back, and touches
// neither the screen nor the disk (data_files.h reads and writes the files).
//
// The data files
// --------------
// Two sets of four files hold a data set: the saved files, kept between runs, and the
// hand-over files, which carry the data set across a visit to the help and questionnaire
// screens. Each file holds one fixed-length record at its start:
//
//   record       saved file  hand-over file  size
//   amounts      DISA.DAT    DISF.DAT         110
//   balances     DISB.DAT    DISG.DAT          40
//   rates        DISC.DAT    DISH.DAT          40
//   assumptions  DISD.DAT    DISI.DAT          44
//
// A number is an IEEE 754 single-precision float, its four bytes little-endian. Each
// number field is followed by its filler: blanks (0x20) as written, ignored when read. A
// text field is ten bytes, written back exactly as read. A file that is shorter than its
// record reads as if zero bytes followed (a file the module created is empty, and every
// value of it reads as zero); bytes beyond the record are left alone.
//
// "c." is the current situation, "p." the proposed one (Situation below).
//
// Amounts record, 110 bytes: the monthly amounts, current then proposed.
//
//   offset  size  field                 filler
//        0     4  c.j1                  1 blank
//        5     4  c.j2                  1 blank
//       10     4  c.j3                  1 blank
//       15     4  c.j4                  1 blank
//       20     4  c.j5a                 1 blank
//       25     4  c.savings_income      1 blank
//       30     4  c.j8                  1 blank
//       35     4  c.j6                  1 blank
//       40     4  c.j7                  1 blank
//       45     4  c.total_income        1 blank
//       50     4  c.ira_income          1 blank
//       55     4  p.j1                  1 blank
//       60     4  p.j2                  1 blank
//       65     4  p.j3                  1 blank
//       70     4  p.j4                  1 blank
//       75     4  p.j5a                 1 blank
//       80     4  p.savings_income      1 blank
//       85     4  p.j8                  1 blank
//       90     4  p.j6                  1 blank
//       95     4  p.j7                  1 blank
//      100     4  p.total_income        1 blank
//      105     4  p.ira_income          1 blank
//
// Balances record, 40 bytes.
//
//   offset  size  field                 filler
//        0     4  c.j9                  6 blanks
//       10     4  c.j10                 6 blanks
//       20     4  p.j9                  6 blanks
//       30     4  p.j10                 6 blanks
//
// Rates record, 40 bytes: the net rates of return, then three pairs of spare rates that
// nothing reads but every save keeps.
//
//   offset  size  field                 filler
//        0     4  c.net_rate            1 blank
//        5     4  p.net_rate            1 blank
//       10     4  c.spare_rate1         1 blank
//       15     4  p.spare_rate1         1 blank
//       20     4  c.spare_rate2         1 blank
//       25     4  p.spare_rate2         1 blank
//       30     4  c.spare_rate3         1 blank
//       35     4  p.spare_rate3         1 blank
//
// Assumptions record, 44 bytes: the economic assumptions and four reserved fields, with no
// filler.
//
//   offset  size  field                 filler
//        0     4  reserved_number1      -
//        4     4  c.f2                  -
//        8     4  reserved_number2      -
//       12     4  p.f2                  -
//       16     4  c.f1                  -
//       20     4  p.f1                  -
//       24    10  reserved_text1        -
//       34    10  reserved_text2        -
//
// No file holds a situation's after_tax_rate: the module computes it from F1 and F2.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/file_system.h"

namespace kesta::module {

// One situation (current or proposed) of the analysis. Amounts are dollars per month,
// except the balances j9 and j10; rates are percentages (6.5 means 6.5 percent).
struct Situation {
  float j1 = 0;   // desired monthly income, if disabled
  float j2 = 0;   // personal disability insurance benefits
  float j3 = 0;   // social security disability benefits
  float j4 = 0;   // employer provided disability benefits
  float j5a = 0;  // spouse's monthly income
  float j6 = 0;   // other monthly income
  float j7 = 0;   // other provided disability benefits
  float j8 = 0;   // reduction in monthly expenses, if disabled
  float j9 = 0;   // total savings and investments (a balance)
  float j10 = 0;  // total IRA, Keogh, vested pension, etc. (a balance)
  float f1 = 0;   // before-tax yield rate
  float f2 = 0;   // marginal tax bracket

  float savings_income = 0;  // monthly income on savings
  float ira_income = 0;      // monthly income on IRA
  float total_income = 0;    // total available income
  float net_rate = 0;        // net rate of return, as shown on screen and illustration
  float after_tax_rate = 0;  // rate the monthly incomes are computed with (never saved)

  // Carried only: kept in the rates record, nothing reads them.
  float spare_rate1 = 0;
  float spare_rate2 = 0;
  float spare_rate3 = 0;
};

using ReservedText = std::array<uint8_t, 10>;

// The planning module's one working data set.
struct AnalysisData {
  Situation current;
  Situation proposed;
  // Carried only: written back exactly as read.
  float reserved_number1 = 0;
  float reserved_number2 = 0;
  ReservedText reserved_text1 = BlankText();
  ReservedText reserved_text2 = BlankText();

  static ReservedText BlankText() {
    ReservedText text;
    text.fill(0x20);
    return text;
  }
};

// The two sets of four data files (see the table above).
enum class FileSet { kSaved, kHandOver };

// File names of a set, in the order amounts, balances, rates, assumptions.
std::array<const char*, 4> DataFileNames(FileSet set);

// Record sizes of the amounts, balances, rates and assumptions records.
inline constexpr std::array<size_t, 4> kRecordSizes = {110, 40, 40, 44};

// The four records of `data` for `set`, in file order.
std::vector<FileRecord> EncodeDataFiles(const AnalysisData& data, FileSet set);

// Takes the values of the four records (in file order) into *data. Records may be
// short; missing bytes read as zero.
void DecodeDataFiles(const std::array<Bytes, 4>& records, AnalysisData* data);

// The sample data set, which demonstration mode shows in place of the user's data: sets
// its values in *data and nothing else (the spare rates 2 and 3 and the reserved fields
// keep theirs).
void LoadSampleDataSet(AnalysisData* data);

}  // namespace kesta::module

#endif  // KESTA_MODULE_DATA_ANALYSIS_DATA_H_
