/*
 * Decides when the module's data set moves between memory and its data files. LoadAtStart picks
 * the saved set, the hand-over set or nothing from the control record. The three saves each send
 * the control record and any data files in one write through SaveWithRecord, and DeleteDataFiles
 * removes both sets. Demonstration records (not IsRegular) read and delete nothing, and their
 * saves store the record alone.
 */
#include "module/screens/load_save.h"

#include <string>
#include <string_view>
#include <vector>

#include "module/data/data_files.h"

namespace kesta::module {
namespace {

constexpr std::string_view kGettingData = "GETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN";
constexpr std::string_view kSavingData = "SAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN";

// Stores `record` together with the files of `set` holding `data` (or, when `with_data`
// is false, alone) as one save.
void SaveWithRecord(FileSystem& files, const ControlRecord& record, FileSet set, bool with_data,
                    const AnalysisData& data) {
  std::vector<FileRecord> writes;
  // With `with_data` false the vector starts empty, so the control record is still written, alone.
  if (with_data) writes = EncodeDataFiles(data, set);
  // The record goes after the data files; the tests expect OPNS.CTR as the last name of the save.
  writes.push_back(ControlRecordFile(record));
  // One call carries every file of the save; the tests expect the saved set synced and the
  // hand-over set unsynced.
  files.WriteRecords(writes, DurabilityOf(set));
}

}  // namespace

void LoadAtStart(Console& console, FileSystem& files, const ControlRecord& record,
                 AnalysisData* data) {
  // Demonstration records leave `data` as given; DrawModuleScreen loads the sample set instead.
  if (!IsRegular(record)) return;
  // After a visit, only a questionnaire visit in current versus proposed mode is read back. After
  // help or a current-mode questionnaire the screen is only cleared, and memory keeps its data,
  // unsaved changes included.
  if (record.resume_code == kResumeHandOverData) {
    console.Clear();
    if (record.request_code == kRequestQuestionnaire && IsCurrentVersusProposed(record)) {
      console.WaitLine(kGettingData);
      ReadDataFiles(files, FileSet::kHandOver, data);
    }
    return;
  }
  // Every other regular resume code reads the saved set, for example resume 0 with request 7.
  console.Clear();
  console.WaitLine(kGettingData);
  ReadDataFiles(files, FileSet::kSaved, data);
}

void SaveRecordAndSavedFiles(Console& console, FileSystem& files, const ControlRecord& record,
                             const AnalysisData& data) {
  // Demonstration saves show no message and write only the record.
  bool with_data = IsRegular(record);
  if (with_data) {
    console.Clear();
    console.WaitLine(kSavingData);
  }
  SaveWithRecord(files, record, FileSet::kSaved, with_data, data);
}

void SaveRecordAndHandOverForQuestionnaire(Console& console, FileSystem& files,
                                           const ControlRecord& record, const AnalysisData& data) {
  // A current-mode questionnaire gets no hand-over data, so only the record is written.
  bool with_data = IsRegular(record) && IsCurrentVersusProposed(record);
  if (with_data) {
    console.Clear();
    console.WaitLine(kSavingData);
  }
  SaveWithRecord(files, record, FileSet::kHandOver, with_data, data);
}

void SaveRecordAndHandOverForHelp(FileSystem& files, const ControlRecord& record,
                                  const AnalysisData& data) {
  SaveWithRecord(files, record, FileSet::kHandOver, IsRegular(record), data);
}

void DeleteDataFiles(FileSystem& files, ControlRecord* record) {
  if (!IsRegular(*record)) return;
  // The reset is stored before any removal, so the restart that follows reads the emptied saved
  // set and not hand-over files that are gone.
  if (record->resume_code == kResumeHandOverData) {
    record->resume_code = kResumeIntroduction;
    RecordWrite(files, *record);
  }
  // Saved-set names come first, then hand-over names, all removed in one call.
  std::vector<std::string> names;
  for (FileSet set : {FileSet::kSaved, FileSet::kHandOver}) {
    for (const char* name : DataFileNames(set)) names.push_back(name);
  }
  files.RemoveFiles(names);
}

}  // namespace kesta::module
