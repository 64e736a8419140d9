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
// permits (fchown; a refusal is ignored), its owner and group. A file that the program read
// or wrote before, and that one look (fstatat) finds unchanged since, is neither opened
// nor read again (known_files.h).
//
// A save replaces a set of files as a whole: after a kill, a crash or a power cut at any
// instant, the next start of either program sees every file of the set all old or all
// new. A save that changes one file, over an old file that holds at least its record's
// bytes, writes the record over the old one in place (synced: fsync of the file). Every
// record lies within the first 512 bytes of its file, a sector, which a disk writes whole
// or not at all even at a power cut (the guarantee that databases rely on for their
// control files); the write changes neither the file's size nor its blocks. A write or
// sync that fails puts the old record back. A save of one file that is missing or shorter
// writes a temporary file, named ".OPNS.CTR.x8Fq2Z", with the old file's permission bits,
// owner and group, and renames it over the file (synced: fsync of the temporary file,
// then of the directory). A save that changes several files (the saved data files with
// the control record, the hand-over files with the control record, the deletion of the
// data files) is committed in three steps:
//
//   1. The commit record .KESTA.CMT is written: one line per file with its new record
//      (in hexadecimal) or per file to delete, then a last line "END". A synced save
//      fsyncs it, then the directory. The save is committed once the whole record is in
//      place. (Before it, an old file that grows gets its room on the disk, so that a
//      full disk fails the save here, with every file as it was.)
//   2. Each file is rewritten in place: its record over its first bytes, the bytes
//      beyond the record untouched (so the file keeps its permission bits, owner and
//      group); a missing file is created, a file to delete deleted. A synced save fsyncs
//      each file, then the directory when a name was created or deleted.
//   3. The commit record is deleted.
//
// A crash leaves, and the next start (RecoverInterruptedCommit, before anything is read):
//   in step 1: no commit record, or one that is cut short (without its last line), and
//     every file as it was. The record is discarded: all old.
//   in step 2: the whole commit record, some files rewritten (one perhaps partly). The
//     record is made again from its start: every file rewritten from it and fsynced,
//     every file to delete deleted, the directory fsynced, the record deleted: all new.
//   in step 3: the commit record, every file rewritten. Making it again changes nothing
//     and deletes the record: all new. (The deletion is not synced: a power cut may bring
//     the record back, with the same result.)
// A save of one file cut short leaves the old record or the new one, or its temporary
// file, which the next start deletes.
// Recovery first lists the directory once (through the directory lock's descriptor): when
// that shows neither a commit record nor a temporary file of ours, as after every save
// that ended, it is done. It accepts only a commit record that names the nine stored
// files, each once, with records of at most 256 bytes (anything else is damaged and
// discarded), and deletes every temporary file of ours that is left. A crash during
// recovery leaves one of the states above, so the next start recovers again. When
// recovery cannot change the directory (read-only), the start fails with the disk error
// ("Permission denied") and nothing is changed.
//
// Failures: a failure up to step 1 deletes the commit record and leaves every file as it
// was. A failure after the commit record is complete (a write that fails, or a disk that
// is full when a file that did not exist is created) leaves the record for the next
// start to finish. SIGTERM, SIGHUP and SIGQUIT are held back from step 1 to step 3 and
// take effect once the save is done.
//
// What is synced. A synced save (the saved data files with the control record, the
// deletion, and every other control record write) survives a power cut: by the end of
// step 2 every file and the directory are on disk, and a power cut before the end of
// step 1 leaves nothing of the save. An unsynced save is the same without any fsync:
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
// fsync calls of the regular session of bench/run: 11. (Before saves were committed as
// sets: 20, that is 5 control record writes x 2, the hand-over files 4 + 1, the saved
// files 4 + 1.) Now:
//   2 + 1  the main program's two control record writes before the module: the first
//            over the empty file of a new directory (temporary file, directory), the
//            second in place (the file)
//   0      the visit to the questionnaire unit: control record and hand-over files
//   7      option 5: the saved data files and the control record, in one commit
//            (the commit record, the directory, the five files)
//   1      the main program's control record write after the module, in place
// A synced commit of N files needs N + 2 fsyncs, or N + 3 when it creates or deletes a
// file: the record must be on disk before any file is touched, and every file (and new
// name) before the record may go.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/known_files.h"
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

  // Test seam: a save of several files fails (as "Path/File access error") just before
  // its commit point, once its commit record is created and before it is written.
  bool fail_before_commit = false;

  // Test seam: called with the call's name ("write", "fsync", "rename", ...) before each
  // call that changes the disk, in a save and in recovery.
  std::function<void(std::string_view call)> before_disk_call;

 private:
  std::string directory_;
  DirectoryDescriptor directory_descriptor_;
  KnownFiles known_;  // what the program last read or wrote (known_files.h)
};

}  // namespace kesta

#endif  // KESTA_COMMON_FILE_SYSTEM_H_
