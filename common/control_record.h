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
  // Each field's codes are named below the struct.
  int request_code = 0;       // what the module's help/questionnaire unit opens
  int presentation_flag = 0;  // whether the automatic presentation runs
  int program_code = 0;       // who stored the record last
  int module_mode = 0;        // current, or current versus proposed
  int presentation_step = 0;  // where the automatic presentation stands
  int reserved_6 = 0;
  int run_mode = 0;     // regular or demonstration
  int resume_code = 0;  // where the main program resumes; in the module, where the data are
  int reserved_9 = 0;
  int printer_setup = 0;  // regular or laser printer

  bool operator==(const ControlRecord&) const = default;
};

inline constexpr char kControlRecordFile[] = "OPNS.CTR";
inline constexpr size_t kControlRecordSize = 27;

// The codes the two programs store in the control record. Both programs read what the
// other stored, so every value is named here and nowhere else.

// request_code: what the module's help and questionnaire unit opens.
inline constexpr int kRequestHelp = 0;             // the module help/training menu
inline constexpr int kRequestFromMainProgram = 2;  // stored by every normalising write
inline constexpr int kRequestQuestionnaire = 7;    // the questionnaire print menu

// presentation_flag: whether the automatic presentation runs.
inline constexpr int kPresentationOff = 0;
inline constexpr int kPresentationOn = 1;

// program_code: who stored the record last.
inline constexpr int kProgramMain = 0;      // the main program
inline constexpr int kProgramHelpUnit = 9;  // the module, handing over to its help unit

// module_mode: which situations the module shows. Any value but 2 is current mode; the
// main program stores 1 for 0 and for values above 2.
inline constexpr int kModuleModeUnset = 0;
inline constexpr int kCurrentMode = 1;
inline constexpr int kCurrentVersusProposedMode = 2;

// presentation_step: where the automatic presentation stands. Each main menu step marks
// the option the tour takes next; at kTourUtilities + n the utilities menu marks item n.
inline constexpr int kTourNotStarted = 0;
inline constexpr int kTourModule = 1;          // main menu option 2 marked
inline constexpr int kTourEnteringModule = 2;  // on the way to the planning module
inline constexpr int kTourUtilities = 10;      // main menu option 3 marked; set by the module
inline constexpr int kTourUtilitiesItem2 = kTourUtilities + 2;
inline constexpr int kTourUtilitiesItem3 = kTourUtilities + 3;
inline constexpr int kTourUtilitiesItem4 = kTourUtilities + 4;
inline constexpr int kTourUtilitiesItem5 = kTourUtilities + 5;
inline constexpr int kTourBackToMainMenu = 16;
inline constexpr int kTourCustomerService = 20;  // main menu option 4 marked
inline constexpr int kTourEnd = 21;              // the closing words of the tour

// run_mode: any value but 4 is a demonstration run.
inline constexpr int kDemonstrationMode = 0;
inline constexpr int kRegularMode = 4;

// resume_code: where the main program resumes at its next start, and in the module
// whether the current data are in the hand-over files.
inline constexpr int kResumeIntroduction = 0;
inline constexpr int kResumeCompanionPages = 1;  // main program: the companion-program pages
inline constexpr int kResumeHandOverData = 1;    // module: data in DISF.DAT to DISI.DAT
inline constexpr int kResumeDistribution = 2;    // the distribution pages (narrative)
inline constexpr int kResumeMainMenu = 3;
inline constexpr int kResumeUtilitiesItem2 = 4;
inline constexpr int kResumeUtilitiesMenu = 5;

// printer_setup: any value but 1 is the regular printer.
inline constexpr int kRegularPrinter = 0;
inline constexpr int kLaserPrinter = 1;

inline bool IsRegular(const ControlRecord& record) { return record.run_mode == kRegularMode; }
inline bool IsCurrentVersusProposed(const ControlRecord& record) {
  return record.module_mode == kCurrentVersusProposedMode;
}
inline bool IsLaserPrinter(const ControlRecord& record) {
  return record.printer_setup == kLaserPrinter;
}
inline bool IsPresentationOn(const ControlRecord& record) {
  return record.presentation_flag == kPresentationOn;
}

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
