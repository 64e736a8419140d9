#ifndef KESTA_COMMON_CONTROL_RECORD_H_
#define KESTA_COMMON_CONTROL_RECORD_H_

#include <array>
#include <cstdint>
#include <span>

#include "common/file_system.h"

namespace kesta {

// The control record: everything that travels between the main program and the
// planning module, stored in OPNS.CTR as one 27-byte record of ten little-endian 16-bit
// integers, each padded with blanks to its field width (2, 2, 2, 2, 5, 2, 2, 4, 4, 2).
struct ControlRecord {
  int request_code = 0;  // what the module's help/questionnaire unit opens (7 = questionnaires)
  int presentation_flag = 0;  // 1 while the automatic presentation runs
  int program_code = 0;       // 9 after the module handed over to its help/questionnaire unit
  int module_mode = 0;        // 1 = current mode, 2 = current versus proposed mode
  int presentation_step = 0;  // step of the automatic presentation
  int reserved_6 = 0;
  int run_mode = 0;  // 4 = regular mode, anything else = demonstration mode
  int resume_code =
      0;  // where the main program resumes; 1 in the module: data in the hand-over files
  int reserved_9 = 0;
  int printer_setup = 0;  // 1 = laser printer, anything else = regular printer

  bool operator==(const ControlRecord&) const = default;
};

inline constexpr char kControlRecordFile[] = "OPNS.CTR";
inline constexpr size_t kControlRecordSize = 27;

inline constexpr int kRegularMode = 4;
inline constexpr int kDemonstrationMode = 0;
inline constexpr int kCurrentMode = 1;
inline constexpr int kCurrentVersusProposedMode = 2;
inline constexpr int kLaserPrinter = 1;

// The 27 bytes of `record`; each value is stored as its low 16 bits.
std::array<uint8_t, kControlRecordSize> EncodeControlRecord(const ControlRecord& record);

// The record held by `bytes`; bytes missing at the end read as zero, filler is ignored.
ControlRecord DecodeControlRecord(std::span<const uint8_t> bytes);

// `record read`: a missing or short OPNS.CTR reads as zeros.
ControlRecord RecordRead(FileSystem& files);

// The write of `record` to OPNS.CTR, for a save that stores it with other files.
FileRecord ControlRecordFile(const ControlRecord& record);

// `record write`: stores all ten values atomically, synced unless `durability` says
// otherwise.
void RecordWrite(FileSystem& files, const ControlRecord& record,
                 Durability durability = Durability::kSynced);

}  // namespace kesta

#endif  // KESTA_COMMON_CONTROL_RECORD_H_
