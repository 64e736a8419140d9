#ifndef KESTA_TESTS_MODULE_FIXTURE_H_
#define KESTA_TESTS_MODULE_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/control_record.h"
#include "common/program_runner.h"
#include "module/data/analysis_data.h"
#include "module/data/data_files.h"
#include "module/module_program.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"

namespace kesta {

// A working directory for planning module tests: a control record as the main program
// leaves it before the hand-over, and optionally saved data files.
struct ModuleFixture {
  FakeIo io;
  FakeFileSystem files;

  // Stores the control record the module starts from.
  void StoreRecord(int run_mode, int module_mode, int presentation_flag = 0) {
    ControlRecord record;
    record.request_code = 2;
    record.run_mode = run_mode;
    record.module_mode = module_mode;
    record.presentation_flag = presentation_flag;
    record.resume_code = 3;
    RecordWrite(files, record);
  }

  // Stores `data` as the saved files.
  void StoreSavedData(const module::AnalysisData& data) {
    module::WriteDataFiles(files, module::FileSet::kSaved, data);
  }

  // Runs the whole module with `answers` until it hands back to the main program;
  // returns the screens it showed.
  std::vector<std::string> Run(std::vector<std::string> answers) {
    for (std::string& answer : answers) io.Answer(answer);
    Console console(io);
    EXPECT_EQ(module::RunModule(console, files), Outcome::kStartOtherProgram);
    return io.Screens();
  }

  ControlRecord StoredRecord() { return RecordRead(files); }

  module::AnalysisData SavedData() {
    module::AnalysisData data;
    module::ReadDataFiles(files, module::FileSet::kSaved, &data);
    return data;
  }
};

}  // namespace kesta

#endif  // KESTA_TESTS_MODULE_FIXTURE_H_
