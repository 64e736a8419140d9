// Test driver for the file layer: stores records into the working directory through the
// real file layer, so tests can watch what a failing disk leaves behind.
//
//   kesta_file_driver record              writes a control record (request_code 2)
//   kesta_file_driver set [FAIL_AFTER]    writes the four saved data files as a set; with
//                                         FAIL_AFTER, the save fails after that many
//                                         temporary files
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "common/program_end.h"
#include "common/program_runner.h"

namespace {

kesta::Bytes Filled(size_t size, uint8_t value) { return kesta::Bytes(size, value); }

kesta::Outcome WriteSet(kesta::FileSystem& files) {
  std::vector<kesta::FileRecord> set = {{"DISA.DAT", Filled(110, 0x41)},
                                        {"DISB.DAT", Filled(40, 0x42)},
                                        {"DISC.DAT", Filled(40, 0x43)},
                                        {"DISD.DAT", Filled(44, 0x44)}};
  files.WriteRecords(set);
  return kesta::Outcome::kExit;
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr char kUsage[] = "usage: kesta_file_driver record | set [FAIL_AFTER]\n";
  if (argc < 2) return kesta::kExitUsage;
  std::string what = argv[1];
  int fail_after = argc > 2 ? std::atoi(argv[2]) : -1;
  kesta::ProgramInfo info{"kesta_file_driver", "", kUsage};
  char* no_args[] = {argv[0], nullptr};
  return kesta::RunProgram(1, no_args, info, [&](kesta::Console&, kesta::FileSystem& files) {
    if (what == "record") {
      kesta::ControlRecord record;
      record.request_code = 2;
      record.module_mode = 1;
      kesta::RecordWrite(files, record);
      return kesta::Outcome::kExit;
    }
    auto& posix = static_cast<kesta::PosixFileSystem&>(files);
    posix.fail_after_temporary_files = fail_after;
    return WriteSet(files);
  });
}
