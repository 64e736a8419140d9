// Test driver for the file layer: stores records into the working directory through the
// real file layer, so tests can watch what a failing disk leaves behind.
//
//   kesta_file_driver record              writes a control record (request_code 2,
//                                         module_mode 1)
//   kesta_file_driver set [fail]          writes the four saved data files as a set
//                                         (every byte of DISA.DAT 'A', DISB.DAT 'B', ...);
//                                         with "fail", the save fails just before its
//                                         commit point
//
// Like the programs, it first finishes or discards a save that was cut short, and it
// ends like them: a disk failure shows its text and "Hit any key to return
// to system" and ends with status 1.
#include <cstdio>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "common/program_end.h"
#include "common/program_runner.h"

namespace {

constexpr char kUsage[] = "usage: kesta_file_driver record | set [fail]\n";

kesta::Outcome WriteRecord(kesta::FileSystem& files) {
  kesta::ControlRecord record;
  record.request_code = 2;
  record.module_mode = 1;
  kesta::RecordWrite(files, record);
  return kesta::Outcome::kExit;
}

kesta::Outcome WriteSet(kesta::PosixFileSystem& files, bool fail) {
  files.fail_before_commit = fail;
  std::vector<kesta::FileRecord> set = {{"DISA.DAT", kesta::Bytes(110, 'A')},
                                        {"DISB.DAT", kesta::Bytes(40, 'B')},
                                        {"DISC.DAT", kesta::Bytes(40, 'C')},
                                        {"DISD.DAT", kesta::Bytes(44, 'D')}};
  files.WriteRecords(set, kesta::Durability::kSynced);
  return kesta::Outcome::kExit;
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  bool record = what == "record" && argc == 2;
  bool set = what == "set" && (argc == 2 || (argc == 3 && std::string(argv[2]) == "fail"));
  if (!record && !set) {
    std::fputs(kUsage, stderr);
    return kesta::kExitUsage;
  }
  bool fail = argc > 2;
  kesta::ProgramInfo info{"kesta_file_driver", "", kUsage};
  char* no_args[] = {argv[0], nullptr};
  return kesta::RunProgram(1, no_args, info, [&](kesta::Console&, kesta::FileSystem& files) {
    if (record) return WriteRecord(files);
    // RunProgram hands its body the real file system of the working directory.
    return WriteSet(static_cast<kesta::PosixFileSystem&>(files), fail);
  });
}
