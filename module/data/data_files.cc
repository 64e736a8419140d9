/*
 * Connects the data-file codec to the file system. Reading fetches each of a set's four records at
 * its fixed size and decodes them together. Writing encodes the set and passes all four records to
 * a single WriteRecords call with the set's durability.
 */
#include "module/data/data_files.h"

namespace kesta::module {

Durability DurabilityOf(FileSet set) {
  return set == FileSet::kSaved ? Durability::kSynced : Durability::kUnsynced;
}

void ReadDataFiles(FileSystem& files, FileSet set, AnalysisData* data) {
  std::array<Bytes, 4> records;
  auto names = DataFileNames(set);
  // DataFileNames and kRecordSizes are indexed alike, so record i is read at the size its layout
  // expects.
  for (size_t i = 0; i < 4; ++i) records[i] = files.ReadRecord(names[i], kRecordSizes[i]);
  DecodeDataFiles(records, data);
}

void WriteDataFiles(FileSystem& files, FileSet set, const AnalysisData& data) {
  files.WriteRecords(EncodeDataFiles(data, set), DurabilityOf(set));
}

}  // namespace kesta::module
