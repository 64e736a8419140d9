#ifndef KESTA_COMMON_FILE_SYSTEM_H_
#define KESTA_COMMON_FILE_SYSTEM_H_

// The files of the working directory, and how a save survives a crash.
//
// Stored files. OPNS.CTR, the DIS*.DAT files and the commit record must be regular files
// of at most 64 KiB (every record is at most 110 bytes). They are opened without
// following a symbolic link, without waiting and without taking a terminal
// (O_NOFOLLOW | O_NONBLOCK | O_NOCTTY), then checked with fstat: a FIFO, a device, a
// socket, a directory, a symbolic link (dangling or not) or a larger file in their place
// is "Path/File access error" at once, and nothing is read, written or created, here or
// where a link points. A load reads only the record. A save carries over what lies
// beyond the record in the old file, and keeps its permission bits and, where the system
// permits (fchown; a refusal is ignored), its owner and group.
//
// A save replaces a set of files as a whole: after a kill, a crash or a power cut at any
// instant, the next start of either program sees every file of the set all old or all
// new. A save that changes one file writes a temporary file and renames it over the
// file (synced: fsync of the temporary file, then of the directory). A save that changes
// several files (the saved data files with the control record, the hand-over files with
// the control record, the deletion of the data files) is committed in four steps:
//
//   1. The new content of each changed file (its record, then whatever lay beyond the
//      record in the old file) is written to a temporary file beside it, named
//      ".DISA.DAT.x8Fq2Z", with the old file's permission bits. A synced save fsyncs it.
//   2. The commit record .KESTA.CMT is written: one line per temporary file and its
//      target (and per file to delete), then a last line "END". A synced save fsyncs it,
//      then the directory. The save is committed once the whole record is in place.
//   3. Each temporary file is renamed over its target, each file to delete is deleted. A
//      synced save then fsyncs the directory.
//   4. The commit record is deleted.
//
// A crash leaves, and the next start (RecoverInterruptedCommit, before anything is read):
//   in step 1: temporary files and no commit record. They are deleted: all old.
//   in step 2: temporary files and no commit record, or one that is cut short (without
//     its last line). The record is discarded and the temporary files deleted: all old.
//   in step 3: the whole commit record, some targets already replaced. The record is
//     finished: the temporary files still there are renamed, the files to delete
//     deleted, the directory fsynced, the record deleted: all new.
//   in step 4: the commit record, its temporary files all renamed. Finishing it renames
//     nothing and deletes the record: all new. (The deletion is not synced: a power cut
//     may bring the record back, with the same result.)
// Recovery first lists the directory once (through the directory lock's descriptor): when
// that shows neither a commit record nor a temporary file of ours, as after every save
// that ended, it is done. It accepts only a commit record that names the nine stored
// files and their temporary files (anything else is damaged and discarded), and deletes
// every temporary file of ours that is left. A crash during recovery leaves one of the
// states above, so the next start recovers again. When recovery cannot change the
// directory (read-only), the start fails with the disk error ("Permission denied") and
// nothing is changed.
//
// Failures: a failure up to step 2 deletes the temporary files and the commit record and
// leaves every file as it was. A failure after the commit record is complete (a rename
// that fails) leaves the record for the next start to finish. SIGTERM, SIGHUP and SIGQUIT
// are held back from step 1 to step 4 and take effect once the save is done.
//
// What is synced. A synced save (the saved data files with the control record, the
// deletion, and every other control record write) survives a power cut: by the end of
// step 3 every new file and the directory are on disk, and a power cut before the end of
// step 2 leaves nothing of the save. An unsynced save is the same without any fsync:
// against a kill or a crash of the program it is exactly as safe, because the kernel
// keeps every write it returned from. Only the hand-over files DISF.DAT to DISI.DAT and
// the control record that marks a visit to the help and questionnaire unit are saved
// unsynced, together, as one set. A power cut may lose them or leave them empty, which
// loses nothing: the hand-over files only carry the data set across a visit within one
// run of the module. After a power cut the main program opens at its main menu (at its
// introduction, when the control record is lost), and the module it starts reads the
// saved files, never the hand-over files. (Only TAVORINM started by hand right after a
// questionnaire visit reads them, as it finds them.)
//
// A file whose content would not change is not written again, but it is still opened for
// writing and the directory still checked for writing, so a write-protected file or
// directory gives "Permission denied" as before.
//
// fsync calls of the regular session of bench/run: 14. (Before saves were committed as
// sets: 20, that is 5 control record writes x 2, the hand-over files 4 + 1, the saved
// files 4 + 1.) Now:
//   2 + 2  the main program's two control record writes before the module
//            (temporary file, directory)
//   0      the visit to the questionnaire unit: control record and hand-over files
//   8      option 5: the saved data files and the control record, in one commit
//            (five temporary files, the commit record, the directory twice)
//   2      the main program's control record write after the module
// A synced commit of N files needs N + 3 fsyncs: each new file and the record must be on
// disk before the directory makes the record visible, and the renames must be on disk
// before the record may go.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/unique_fd.h"

namespace kesta {

using Bytes = std::vector<uint8_t>;

// One record to store: the bytes of record 1 of file `name`.
struct FileRecord {
  std::string name;
  Bytes record;
};

// Whether a save is on disk when it returns.
enum class Durability {
  kSynced,    // survives a power cut as well as a kill or crash of the program
  kUnsynced,  // survives a kill or crash of the program; a power cut may lose it
};

// The files of the working directory. Every failure throws FatalError with the user's
// error text ("Disk full", "Permission denied", "Disk not ready", "Path/File access
// error"); a failed save leaves every file exactly as it was.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens `name` for reading and writing (creating it empty when absent) and returns its
  // first `size` bytes; bytes beyond the end of the file read as zero.
  virtual Bytes ReadRecord(const std::string& name, size_t size) = 0;

  // Stores record 1 of every file of `writes` at the start of its file, keeping any bytes
  // that lay beyond the record. The set is replaced as a whole: every file holds its new
  // record afterwards, or (on failure, or after a crash) every file is as it was.
  virtual void WriteRecords(std::span<const FileRecord> writes, Durability durability) = 0;

  // Deletes the files `names` as one set, synced; a file that does not exist is skipped.
  virtual void RemoveFiles(std::span<const std::string> names) = 0;
};

// Every record is at most 110 bytes: a stored file larger than this is not one of ours,
// and is neither read nor written ("Path/File access error").
inline constexpr size_t kMaxStoredFileSize = 64 * 1024;

// The error text for a failed file operation with `error_number`.
std::string DiskErrorText(int error_number);

// The descriptor of the directory the files are in, for listing and syncing it: one lent
// by the program (its directory lock's), or one opened when first needed and kept.
class DirectoryDescriptor {
 public:
  // `fd` is a descriptor of the same directory, open for reading for as long as this
  // object is used.
  void Lend(int fd) { lent_ = fd; }
  // The descriptor, opened from `path` if need be; -1, with errno set, when it cannot be.
  int Get(const std::string& path);

 private:
  int lent_ = -1;
  UniqueFd owned_;
};

// The real file system, rooted at `directory`. It stores only the files of kStoredFiles
// (commit_record.h).
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::string directory = ".") : directory_(std::move(directory)) {}

  Bytes ReadRecord(const std::string& name, size_t size) override;
  void WriteRecords(std::span<const FileRecord> writes, Durability durability) override;
  void RemoveFiles(std::span<const std::string> names) override;

  // Finishes or discards a save that was cut short, and deletes the temporary files left
  // behind (see the top of this file). Both programs run it at every start, before
  // anything is read.
  void RecoverInterruptedCommit();

  // Lends a descriptor of the directory (open for reading, and kept open while this object
  // is used): the listing at start and the syncs use it rather than open their own.
  void LendDirectoryDescriptor(int fd) { directory_descriptor_.Lend(fd); }

  // Test seam: when >= 0, a save fails (as "Path/File access error") after that many
  // temporary files have been written, before the commit record.
  int fail_after_temporary_files = -1;

  // Test seam: called with the call's name ("write", "fsync", "rename", ...) before each
  // call that changes the disk, in a save and in recovery.
  std::function<void(std::string_view call)> before_disk_call;

 private:
  std::string directory_;
  DirectoryDescriptor directory_descriptor_;
};

}  // namespace kesta

#endif  // KESTA_COMMON_FILE_SYSTEM_H_
