#ifndef KESTA_MODULE_DATA_DATA_FILES_H_
#define KESTA_MODULE_DATA_DATA_FILES_H_

#include "common/file_system.h"
#include "module/data/analysis_data.h"

namespace kesta::module {

// How a set is written: the saved files protect the user's analysis across a power cut,
// so they are synced; the hand-over files only carry it across a visit to the help and
// questionnaire screens, so they are not.
Durability DurabilityOf(FileSet set);

// Reads the four files of `set` into *data; missing files are created empty and read as
// zeros.
void ReadDataFiles(FileSystem& files, FileSet set, AnalysisData* data);

// Writes the four files of `set` holding `data` as one set, with the set's durability.
void WriteDataFiles(FileSystem& files, FileSet set, const AnalysisData& data);

}  // namespace kesta::module

#endif  // KESTA_MODULE_DATA_DATA_FILES_H_
