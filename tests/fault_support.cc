/*
 * Test helpers that need root or real files: a one-time copy of the programs into a directory
 * others can enter, ownership and mode changes, a tmpfs that can be filled or made read-only, and
 * round trips of the four data files through the module's encoder and decoder.
 */
#include "tests/fault_support.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace kesta::faults {

namespace fs = std::filesystem;

const Installed& Installed::Get() {
  // Built on the first call and kept until the process ends, so every test shares one copy of the
  // programs.
  static const Installed installed;
  return installed;
}

Installed::Installed() {
  ::chmod(dir_.path().c_str(), 0755);
  driver_ = Copy(e2e::FileDriver());
  main_ = Copy(e2e::MainProgram());
  module_ = Copy(e2e::ModuleProgram());
}

std::string Installed::Copy(const std::string& program) {
  std::string to = dir_.PathOf(fs::path(program).filename().string());
  fs::copy_file(program, to, fs::copy_options::overwrite_existing);
  ::chmod(to.c_str(), 0755);
  return to;
}

void GiveTo(const e2e::WorkDir& dir, const std::string& name, uid_t uid, mode_t mode) {
  std::string path = dir.PathOf(name);
  // The group is set to the same number as the user; a failed assertion returns at once.
  ASSERT_EQ(::chown(path.c_str(), uid, uid), 0) << name;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << name;
}

mode_t ModeOf(const std::string& path) {
  struct stat info;
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Masking with 07777 drops the file-type bits, leaving permission, setuid, setgid and sticky
  // bits.
  return info.st_mode & 07777;
}

SmallDisk::SmallDisk(const std::string& path, const char* options) : path_(path) {
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options) == 0;
  error_ = mounted_ ? "" : std::strerror(errno);
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH unmounts lazily, so open files in the mount do not keep it in place.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(size_t room) const {
  std::string filler = path_ + "/FILLER";
  {
    std::ofstream out(filler, std::ios::binary);
    std::string block(4096, 'f');
    // Writes stop at the first failure, normally ENOSPC; the inner scope closes the stream before
    // the size is read.
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  struct stat info;
  if (room > 0 && ::stat(filler.c_str(), &info) == 0) {
    // For example, a 61440-byte filler with room 4096 is cut to 57344 bytes, freeing one page.
    off_t freed = static_cast<off_t>(std::min<size_t>(room, static_cast<size_t>(info.st_size)));
    EXPECT_EQ(::truncate(filler.c_str(), info.st_size - freed), 0) << std::strerror(errno);
  }
}

bool SmallDisk::RemountReadOnly() const {
  return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void StoreData(const e2e::WorkDir& dir, module::FileSet set, const module::AnalysisData& data) {
  for (const FileRecord& file : module::EncodeDataFiles(data, set)) {
    dir.Write(file.name, file.record);
  }
}

module::AnalysisData StoredData(const e2e::WorkDir& dir, module::FileSet set) {
  std::array<Bytes, 4> records;
  auto names = module::DataFileNames(set);
  // Records come back in the order DataFileNames gives.
  for (size_t i = 0; i < records.size(); ++i) records[i] = dir.Read(names[i]);
  module::AnalysisData data;
  module::DecodeDataFiles(records, &data);
  return data;
}

module::AnalysisData SmallAnalysis() {
  module::AnalysisData data;
  for (module::Situation* s : {&data.current, &data.proposed}) {
    s->j1 = 2500;
    s->j2 = 500;
    s->f1 = 8;
    s->f2 = 25;
  }
  return data;
}

}  // namespace kesta::faults
