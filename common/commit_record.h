#ifndef KESTA_COMMON_COMMIT_RECORD_H_
#define KESTA_COMMON_COMMIT_RECORD_H_

// The names the file layer may touch, and the commit record that makes a save of several
// files one step (see file_system.h for the protocol).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesta {

// The files KESTA stores in the working directory: the control record, the saved data
// files and the hand-over files. Nothing else is ever written, renamed or deleted.
inline constexpr std::array<std::string_view, 9> kStoredFiles = {
    "OPNS.CTR", "DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT",
    "DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT"};

// The commit record of a save of several files. It exists only while such a save runs,
// or after a save was cut short, until the next start finishes or discards it.
inline constexpr char kCommitRecordFile[] = ".KESTA.CMT";

bool IsStoredFile(std::string_view name);

// A temporary file holds the new content of a stored file in a save of that file alone,
// until it is renamed over it. Its name is "." + the stored file's name + "." + six
// letters or digits, as mkstemp makes them from TemporaryTemplate(): ".DISA.DAT.x8Fq2Z".
std::string TemporaryTemplate(std::string_view target);
bool IsTemporaryOf(std::string_view name, std::string_view target);
bool IsTemporaryFile(std::string_view name);  // a temporary file of any stored file

// Every record is at most 110 bytes; a commit record carries records of at most this size.
inline constexpr size_t kMaxCommittedRecordSize = 256;

// One change of a save of several files: `record` written over the first bytes of
// `target` (which is created when missing), or, without a record, `target` deleted.
struct CommitStep {
  std::string target;
  std::optional<std::vector<uint8_t>> record;

  bool operator==(const CommitStep&) const = default;
};
using CommitRecord = std::vector<CommitStep>;

// The record as stored: a first line, one line per step ("WRITE DISA.DAT 00007a45..."
// with the record's bytes in hexadecimal, or "DELETE DISF.DAT"), and a last line that
// proves it complete.
std::string EncodeCommitRecord(const CommitRecord& record);

// The record held by `text`, or nothing when it is damaged: cut short, malformed, naming
// a file that is not a stored file, or a file twice, or carrying a record that is too long.
std::optional<CommitRecord> ParseCommitRecord(std::string_view text);

// The largest commit record: nine steps with the longest records, with room to spare.
inline constexpr size_t kMaxCommitRecordSize = 8 * 1024;

}  // namespace kesta

#endif  // KESTA_COMMON_COMMIT_RECORD_H_
