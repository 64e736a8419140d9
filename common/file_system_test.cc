#include "common/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "common/program_end.h"
#include "tests/e2e_harness.h"

namespace kesta {
namespace {

using e2e::WorkDir;

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

mode_t ModeOf(const WorkDir& dir, const std::string& name) {
  struct stat info;
  EXPECT_EQ(::stat(dir.PathOf(name).c_str(), &info), 0) << name;
  return info.st_mode & 07777;
}

TEST(PosixFileSystemTest, ReadCreatesAMissingFileAndPadsWithZeros) {
  WorkDir dir;
  dir.Write("SHORT.DAT", {1, 2, 3});
  dir.Write("LONG.DAT", Bytes(50, 7));
  PosixFileSystem files(dir.path());
  EXPECT_EQ(files.ReadRecord("NEW.DAT", 4), Bytes(4, 0));
  EXPECT_EQ(dir.Read("NEW.DAT"), Bytes{});
  EXPECT_EQ(files.ReadRecord("SHORT.DAT", 5), (Bytes{1, 2, 3, 0, 0}));
  EXPECT_EQ(files.ReadRecord("LONG.DAT", 10), Bytes(10, 7));
  EXPECT_EQ(dir.Read("LONG.DAT"), Bytes(50, 7));
}

TEST(PosixFileSystemTest, WriteReplacesTheRecordAndKeepsTheRest) {
  WorkDir dir;
  dir.Write("TAIL.DAT", Bytes(8, 9));
  dir.Write("SHORT.DAT", {1});
  ::chmod(dir.PathOf("TAIL.DAT").c_str(), 0640);
  PosixFileSystem files(dir.path());
  std::vector<FileRecord> writes = {
      {"TAIL.DAT", {1, 2, 3}}, {"SHORT.DAT", {4, 5, 6}}, {"NEW.DAT", {7, 8}}};
  files.WriteRecords(writes);
  std::map<std::string, Bytes> expected = {
      {"TAIL.DAT", {1, 2, 3, 9, 9, 9, 9, 9}}, {"SHORT.DAT", {4, 5, 6}}, {"NEW.DAT", {7, 8}}};
  EXPECT_EQ(dir.Snapshot(), expected);  // and no temporary file beside them
  EXPECT_EQ(ModeOf(dir, "TAIL.DAT"), 0640u);
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(ModeOf(dir, "NEW.DAT"), 0666u & ~mask);
}

// The test seam stops a save after some temporary files: nothing is renamed, the
// temporary files are removed, and a file that did not exist is not created.
TEST(PosixFileSystemTest, InterruptedSetSaveChangesNothing) {
  for (int fail_after : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(fail_after);
    WorkDir dir;
    dir.Write("A.DAT", Bytes(12, 0xAA));
    dir.Write("B.DAT", {0xBB});
    dir.Write("D.DAT", {});
    auto before = dir.Snapshot();
    PosixFileSystem files(dir.path());
    files.fail_after_temporary_files = fail_after;
    std::vector<FileRecord> writes = {
        {"A.DAT", Bytes(5, 1)}, {"B.DAT", Bytes(5, 2)}, {"C.DAT", Bytes(5, 3)}, {"D.DAT", {4}}};
    EXPECT_EQ(ErrorOf([&] { files.WriteRecords(writes); }), "Path/File access error");
    EXPECT_EQ(dir.Snapshot(), before);
  }
}

TEST(PosixFileSystemTest, RemoveSkipsMissingFiles) {
  WorkDir dir;
  dir.Write("A.DAT", {1});
  PosixFileSystem files(dir.path());
  EXPECT_EQ(ErrorOf([&] { files.Remove("MISSING.DAT"); }), "");
  files.Remove("A.DAT");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{});
}

// A working directory that has gone is the catch-all error, for reads and writes alike.
TEST(PosixFileSystemTest, MissingDirectoryIsAnAccessError) {
  WorkDir dir;
  PosixFileSystem files(dir.PathOf("NO-SUCH-DIR"));
  std::vector<FileRecord> writes = {{"A.DAT", {1}}};
  EXPECT_EQ(ErrorOf([&] { files.WriteRecords(writes); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { files.ReadRecord("A.DAT", 1); }), "Path/File access error");
}

}  // namespace
}  // namespace kesta
