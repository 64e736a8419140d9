#ifndef KESTA_MODULE_ANALYSIS_DATA_H_
#define KESTA_MODULE_ANALYSIS_DATA_H_

#include <array>
#include <cstdint>
#include <vector>

#include "common/console.h"
#include "common/control_record.h"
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

// The two sets of four data files: the saved files, kept between runs, and the
// hand-over files, which carry the data set across a visit to the help and
// questionnaire screens. Each file holds one fixed-length record.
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

// Reads the four files of `set` into *data (missing files are created empty and read as
// zeros) and writes them as one set: the saved files synced, the hand-over files not.
void ReadDataFiles(FileSystem& files, FileSet set, AnalysisData* data);
void WriteDataFiles(FileSystem& files, FileSet set, const AnalysisData& data);

// Sets the values of the sample data set and nothing else.
void LoadSampleDataSet(AnalysisData* data);

// Load at start, after the control record has been read (and in demonstration mode the
// sample set loaded): reads the saved files, the hand-over files after questionnaire
// printing in current versus proposed mode, or nothing, with its wait message.
void LoadAtStart(Console& console, FileSystem& files, const ControlRecord& record,
                 AnalysisData* data);

// Stores `record` and, in regular mode, the saved files (with the saving message) as one
// synced save: after a crash the saved analysis and the record that points to it are
// both old or both new.
void SaveRecordAndSavedFiles(Console& console, FileSystem& files, const ControlRecord& record,
                             const AnalysisData& data);

// Stores `record` and, in regular mode and current versus proposed mode only, the
// hand-over files for questionnaire printing (with the saving message), as one save,
// unsynced.
void SaveRecordAndHandOverForQuestionnaire(Console& console, FileSystem& files,
                                           const ControlRecord& record, const AnalysisData& data);

// Stores `record` and, in regular mode, the hand-over files for help, without a message,
// as one save, unsynced.
void SaveRecordAndHandOverForHelp(FileSystem& files, const ControlRecord& record,
                                  const AnalysisData& data);

// Deletes the eight data files, as one set. In regular mode with resume_code 1 it first
// stores resume_code 0, so the restart that follows reads the saved files. In demonstration
// mode nothing is deleted: the sample set is not the user's data.
void DeleteDataFiles(FileSystem& files, ControlRecord* record);

}  // namespace kesta::module

#endif  // KESTA_MODULE_ANALYSIS_DATA_H_
