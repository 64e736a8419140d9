#ifndef KESTA_COMMON_FILE_SYSTEM_H_
#define KESTA_COMMON_FILE_SYSTEM_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kesta {

using Bytes = std::vector<uint8_t>;

// One record to store: the bytes of record 1 of file `name`.
struct FileRecord {
  std::string name;
  Bytes record;
};

// The files of the working directory. Every failure throws FatalError with the user's
// error text ("Disk full", "Permission denied", "Disk not ready", "Path/File access
// error"); a failed write leaves every file exactly as it was.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens `name` for reading and writing (creating it empty when absent) and returns its
  // first `size` bytes; bytes beyond the end of the file read as zero.
  virtual Bytes ReadRecord(const std::string& name, size_t size) = 0;

  // Stores record 1 of every file of `writes` at the start of its file, keeping any bytes
  // that lay beyond the record. The set is replaced as a whole: either every file holds
  // its new record afterwards, or (on failure) every file is as it was.
  virtual void WriteRecords(std::span<const FileRecord> writes) = 0;

  // Deletes `name`; a file that does not exist is skipped.
  virtual void Remove(const std::string& name) = 0;
};

// The error text for a failed file operation with `error_number`.
std::string DiskErrorText(int error_number);

// The real file system, rooted at `directory`.
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::string directory = ".") : directory_(std::move(directory)) {}

  Bytes ReadRecord(const std::string& name, size_t size) override;
  void WriteRecords(std::span<const FileRecord> writes) override;
  void Remove(const std::string& name) override;

  // Test seam: when >= 0, a save fails (as "Path/File access error") after that many
  // temporary files have been written, before any is renamed.
  int fail_after_temporary_files = -1;

 private:
  struct Prepared;
  std::string PathOf(const std::string& name) const;
  Prepared Prepare(const FileRecord& write) const;
  std::string WriteTemporary(const Prepared& prepared) const;

  std::string directory_;
};

}  // namespace kesta

#endif  // KESTA_COMMON_FILE_SYSTEM_H_
