/*
 * Provides an in-memory working directory for screen tests. Reads, writes and deletes act on the
 * public `files` map, and each successful write or delete is logged in `saves` so a test can check
 * what was stored and in what order.
 */
#include "tests/fake_file_system.h"

#include <algorithm>

#include "common/program_end.h"

namespace kesta {

void FakeFileSystem::MaybeFail() const {
  if (!error_text_.empty()) throw FatalError(error_text_);
}

Bytes FakeFileSystem::ReadRecord(const std::string& name, size_t size) {
  MaybeFail();
  // Indexing creates a missing file empty, and the resize then pads it with zeros up to `size` or
  // truncates it.
  Bytes data = files[name];
  data.resize(size, 0);
  return data;
}

void FakeFileSystem::WriteRecords(std::span<const FileRecord> writes_to_do, Durability durability) {
  MaybeFail();
  Save save{{}, durability};
  for (const FileRecord& write : writes_to_do) {
    Bytes& content = files[write.name];
    // The file only ever grows, so a shorter record overwrites the start and keeps the old tail.
    if (content.size() < write.record.size()) content.resize(write.record.size());
    std::copy(write.record.begin(), write.record.end(), content.begin());
    save.names.push_back(write.name);
  }
  ++writes;
  saves.push_back(save);
}

void FakeFileSystem::RemoveFiles(std::span<const std::string> names) {
  MaybeFail();
  for (const std::string& name : names) files.erase(name);
  saves.push_back({{names.begin(), names.end()}, Durability::kSynced});
}

}  // namespace kesta
