#ifndef KESTA_MODULE_SCREENS_LOAD_SAVE_H_
#define KESTA_MODULE_SCREENS_LOAD_SAVE_H_

#include "common/console.h"
#include "common/control_record.h"
#include "common/file_system.h"
#include "module/data/analysis_data.h"

// When the module reads and writes its data files, and what it shows meanwhile. In the
// module, resume_code kResumeHandOverData says that the data set is in the hand-over
// files: the saves before a visit to the help and questionnaire screens store it, the load
// at start reads it, the deletion clears it.
namespace kesta::module {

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

// Deletes the eight data files, as one set. In regular mode with resume_code
// kResumeHandOverData it first stores kResumeIntroduction, so the restart that follows
// reads the saved files. In demonstration mode nothing is deleted: the sample set is not
// the user's data.
void DeleteDataFiles(FileSystem& files, ControlRecord* record);

}  // namespace kesta::module

#endif  // KESTA_MODULE_SCREENS_LOAD_SAVE_H_
