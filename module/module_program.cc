#include "module/module_program.h"

#include "module/analysis_data.h"

namespace kesta::module {

Outcome RunModule(Console& console, FileSystem& files) {
  ControlRecord record = RecordRead(files);
  AnalysisData data;
  if (!IsRegular(record)) LoadSampleDataSet(&data);
  LoadAtStart(console, files, record, &data);
  return Outcome::kExit;
}

}  // namespace kesta::module
