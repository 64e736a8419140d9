#ifndef KESTA_TESTS_FAKE_FILE_SYSTEM_H_
#define KESTA_TESTS_FAKE_FILE_SYSTEM_H_

#include <map>
#include <string>
#include <vector>

#include "common/file_system.h"

namespace kesta {

// An in-memory working directory for screen tests. Reads create a missing file empty,
// as the real one does. A failure set with FailWith() makes every later read, write or
// delete throw FatalError with that text and change nothing.
class FakeFileSystem : public FileSystem {
 public:
  Bytes ReadRecord(const std::string& name, size_t size) override;
  void WriteRecords(std::span<const FileRecord> writes, Durability durability) override;
  void RemoveFiles(std::span<const std::string> names) override;

  void FailWith(std::string error_text) { error_text_ = std::move(error_text); }

  bool Exists(const std::string& name) const { return files.count(name) > 0; }

  // One save: the files it wrote (or deleted), in order, and whether it was synced.
  struct Save {
    std::vector<std::string> names;
    Durability durability;

    bool operator==(const Save&) const = default;
  };

  std::map<std::string, Bytes> files;
  int writes = 0;           // WriteRecords calls that succeeded
  std::vector<Save> saves;  // every WriteRecords and RemoveFiles call that succeeded

 private:
  void MaybeFail() const;
  std::string error_text_;
};

}  // namespace kesta

#endif  // KESTA_TESTS_FAKE_FILE_SYSTEM_H_
