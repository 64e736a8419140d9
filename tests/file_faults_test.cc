// Disk faults through the real file layer: the test driver and TAVORINM run on a
// working directory that is read-only, holds write-protected files or odd files in place
// of stored files, sits on a full file system or is interrupted in the middle of a set
// save. Whatever happens, every
// file that was there before is byte for byte the same afterwards and no temporary file
// is left behind.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/commit_record.h"
#include "common/control_record.h"
#include "tests/e2e_harness.h"
#include "tests/fault_support.h"

namespace kesta {
namespace {

using e2e::RunOptions;
using e2e::RunResult;
using e2e::WorkDir;
using faults::FatalScreen;
using faults::GiveTo;
using faults::Installed;
using faults::kNobody;
using faults::ModeOf;
using faults::SmallDisk;

const Bytes kOldRecord = {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x07,
                          0x00, 0x20, 0x20, 0x20, 0x00, 0x00, 0x04, 0x00, 0x03,
                          0x00, 0x20, 0x20, 0x00, 0x00, 0x20, 0x20, 0x01, 0x00};

// The four saved files as an earlier save left them.
void WriteOldSet(const WorkDir& dir) {
  dir.Write("DISA.DAT", Bytes(110, 0x11));
  dir.Write("DISB.DAT", Bytes(40, 0x22));
  dir.Write("DISC.DAT", Bytes(45, 0x33));  // with five tail bytes
  dir.Write("DISD.DAT", Bytes(44, 0x55));
}

RunResult RunDriver(const WorkDir& dir, std::vector<std::string> args, int uid = -1) {
  RunOptions options;
  options.args = std::move(args);
  options.uid = uid;
  return e2e::Run(uid < 0 ? e2e::FileDriver() : Installed::Get().driver(), dir, {}, options);
}

struct FaultCase {
  const char* name;
  const char* what;  // the driver's argument: "record" or "set"
  void (*prepare)(const WorkDir&);
  const char* error;
};

// Runs the driver as an unprivileged user on a directory prepared by the case.
TEST(FileFaultTest, UnprivilegedWritesFailAndChangeNothing) {
  KESTA_NEEDS_ROOT();
  const FaultCase kTestCases[] = {
      {"record into a read-only directory", "record",
       [](const WorkDir& dir) {
         dir.Write("OPNS.CTR", kOldRecord);
         GiveTo(dir, "OPNS.CTR", kNobody, 0666);
         ::chmod(dir.path().c_str(), 0555);
       },
       "Permission denied"},
      {"first record into a read-only directory", "record",
       [](const WorkDir& dir) { ::chmod(dir.path().c_str(), 0555); }, "Permission denied"},
      {"set into a read-only directory", "set",
       [](const WorkDir& dir) {
         WriteOldSet(dir);
         for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
           GiveTo(dir, name, kNobody, 0666);
         }
         ::chmod(dir.path().c_str(), 0555);
       },
       "Permission denied"},
      {"record onto a read-only file", "record",
       [](const WorkDir& dir) {
         dir.Write("OPNS.CTR", kOldRecord);
         GiveTo(dir, "OPNS.CTR", kNobody, 0444);
       },
       "Permission denied"},
      {"unchanged record onto a read-only file", "record",
       [](const WorkDir& dir) {
         ControlRecord same;
         same.request_code = 2;
         same.module_mode = 1;
         auto encoded = EncodeControlRecord(same);
         dir.Write("OPNS.CTR", Bytes(encoded.begin(), encoded.end()));
         GiveTo(dir, "OPNS.CTR", kNobody, 0444);
       },
       "Permission denied"},
      {"set onto one read-only file", "set",
       [](const WorkDir& dir) {
         WriteOldSet(dir);
         for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
           GiveTo(dir, name, kNobody, 0666);
         }
         GiveTo(dir, "DISD.DAT", kNobody, 0444);
       },
       "Permission denied"},
      {"set onto a file of another user", "set",
       [](const WorkDir& dir) {
         WriteOldSet(dir);
         for (const char* name : {"DISA.DAT", "DISB.DAT", "DISD.DAT"}) {
           GiveTo(dir, name, kNobody, 0666);
         }
         GiveTo(dir, "DISC.DAT", 0, 0644);
       },
       "Permission denied"},
  };
  for (const FaultCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    c.prepare(dir);
    std::map<std::string, mode_t> modes;
    for (const std::string& name : dir.Files()) modes[name] = ModeOf(dir.PathOf(name));
    auto before = dir.Snapshot();
    RunResult result = RunDriver(dir, {c.what}, kNobody);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, FatalScreen(c.error));
    EXPECT_EQ(dir.Snapshot(), before);
    for (const auto& [name, mode] : modes) {
      EXPECT_EQ(ModeOf(dir.PathOf(name)), mode) << name << " lost its protection";
    }
  }
}

// The working directory itself is a small tmpfs, filled up to its last byte, or to all
// but one page: room for a commit record, none for the files to grow.
TEST(FileFaultTest, FullDiskFailsAndChangesNothing) {
  KESTA_NEEDS_ROOT();
  struct DiskCase {
    const char* name;
    const char* what;
    size_t room;
    std::vector<std::string> empty_files;
  };
  const DiskCase kTestCases[] = {
      // The record goes to a file that is not there yet, the set partly over old files.
      {"record", "record", 0, {}},
      {"set", "set", 0, {}},
      // The data files as a load leaves them in a new directory: empty, so each grows.
      {"set over empty files", "set", 4096, {"DISB.DAT", "DISD.DAT"}},
  };
  for (const DiskCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    SmallDisk disk(dir.path(), "size=64k,mode=0777");
    ASSERT_TRUE(disk.mounted()) << "cannot mount a tmpfs: " << disk.error();
    dir.Write("DISA.DAT", Bytes(110, 0x11));
    dir.Write("DISC.DAT", Bytes(40, 0x33));
    for (const std::string& name : c.empty_files) dir.Write(name, {});
    disk.Fill(c.room);
    auto before = dir.Snapshot();
    RunResult result = RunDriver(dir, {c.what});
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, FatalScreen("Disk full"));
    EXPECT_EQ(dir.Snapshot(), before);
  }
}

TEST(FileFaultTest, ReadOnlyFileSystemFailsAndChangesNothing) {
  KESTA_NEEDS_ROOT();
  WorkDir dir;
  SmallDisk disk(dir.path(), "size=64k,mode=0777");
  ASSERT_TRUE(disk.mounted()) << "cannot mount a tmpfs: " << disk.error();
  dir.Write("OPNS.CTR", kOldRecord);
  ASSERT_TRUE(disk.RemountReadOnly()) << std::strerror(errno);
  RunResult result = RunDriver(dir, {"record"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, FatalScreen("Permission denied"));
  std::map<std::string, Bytes> expected = {{"OPNS.CTR", kOldRecord}};
  EXPECT_EQ(dir.Snapshot(), expected);
}

TEST(FileFaultTest, SetSaveInterruptedBeforeItsCommitChangesNothing) {
  WorkDir dir;
  WriteOldSet(dir);
  auto before = dir.Snapshot();
  RunResult result = RunDriver(dir, {"set", "fail"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, FatalScreen("Path/File access error"));
  EXPECT_EQ(dir.Snapshot(), before);
}

TEST(FileFaultTest, SetSaveOfAFreshDirectoryInterruptedCreatesNothing) {
  WorkDir dir;
  RunResult result = RunDriver(dir, {"set", "fail"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{});
}

TEST(FileFaultTest, WritesKeepTheOldTailAndProtection) {
  WorkDir dir;
  Bytes old_record = kOldRecord;
  old_record.insert(old_record.end(), {'T', 'A', 'I', 'L'});
  dir.Write("OPNS.CTR", old_record);
  WriteOldSet(dir);
  ::chmod(dir.PathOf("OPNS.CTR").c_str(), 0640);
  RunResult record = RunDriver(dir, {"record"});
  RunResult set = RunDriver(dir, {"set"});
  EXPECT_EQ(record.status, 0);
  EXPECT_EQ(set.status, 0);
  EXPECT_EQ(record.output, "");
  ControlRecord written;
  written.request_code = 2;
  written.module_mode = 1;
  auto encoded = EncodeControlRecord(written);
  Bytes expected(encoded.begin(), encoded.end());
  expected.insert(expected.end(), {'T', 'A', 'I', 'L'});
  Bytes disc(40, 0x43);
  disc.insert(disc.end(), 5, 0x33);
  std::map<std::string, Bytes> files = {{"DISA.DAT", Bytes(110, 0x41)},
                                        {"DISB.DAT", Bytes(40, 0x42)},
                                        {"DISC.DAT", disc},
                                        {"DISD.DAT", Bytes(44, 0x44)},
                                        {"OPNS.CTR", expected}};
  EXPECT_EQ(dir.Snapshot(), files);
  EXPECT_EQ(ModeOf(dir.PathOf("OPNS.CTR")), 0640u);
}

// A save cut short after its commit record was complete: DISA.DAT already rewritten,
// DISB.DAT not yet, and a temporary file that an earlier kill left behind.
void WriteInterruptedSave(const WorkDir& dir) {
  WriteOldSet(dir);
  dir.Write("DISA.DAT", Bytes(110, 'A'));
  dir.Write(".OPNS.CTR.o1O1o1", kOldRecord);
  CommitRecord record = {{"DISA.DAT", Bytes(110, 'A')}, {"DISB.DAT", Bytes(40, 'B')}};
  std::string text = EncodeCommitRecord(record);
  dir.Write(kCommitRecordFile, Bytes(text.begin(), text.end()));
}

// Each program finishes the save at its start, before it reads a file.
TEST(FileFaultTest, EveryStartFinishesAnInterruptedSave) {
  for (const std::string& program : {e2e::MainProgram(), e2e::ModuleProgram()}) {
    SCOPED_TRACE(program);
    WorkDir dir;
    WriteInterruptedSave(dir);
    RunResult result = e2e::Run(program, dir, {});
    EXPECT_EQ(result.status, 3);  // the end of input at the first prompt
    EXPECT_EQ(dir.Read("DISA.DAT"), Bytes(110, 'A'));
    EXPECT_EQ(dir.Read("DISB.DAT"), Bytes(40, 'B'));
    EXPECT_EQ(dir.Read("DISC.DAT"), Bytes(45, 0x33));
    for (const std::string& name : dir.Files()) EXPECT_NE(name[0], '.') << name << " left";
  }
}

// Recovery that cannot change the directory reports the disk error and changes nothing.
TEST(FileFaultTest, RecoveryInAReadOnlyDirectoryChangesNothing) {
  KESTA_NEEDS_ROOT();
  struct RecoveryCase {
    const char* name;
    void (*prepare)(const WorkDir&);
  };
  const RecoveryCase kTestCases[] = {
      {"an interrupted save", WriteInterruptedSave},
      {"a temporary file alone",
       [](const WorkDir& dir) {
         WriteOldSet(dir);
         dir.Write(".DISD.DAT.d4D4d4", Bytes(44, 'D'));
       }},
  };
  for (const RecoveryCase& c : kTestCases) {
    for (const std::string& program : {Installed::Get().main(), Installed::Get().module()}) {
      SCOPED_TRACE(std::string(c.name) + ", " + program);
      WorkDir dir;
      c.prepare(dir);
      for (const std::string& name : dir.Files()) GiveTo(dir, name, kNobody, 0666);
      ::chmod(dir.path().c_str(), 0555);
      auto before = dir.Snapshot();
      RunOptions options;
      options.uid = kNobody;
      RunResult result = e2e::Run(program, dir, {}, options);
      EXPECT_FALSE(result.timed_out);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.output, FatalScreen("Permission denied"));
      EXPECT_EQ(dir.Snapshot(), before);
    }
  }
}

// The module reads the control record and, in regular mode, the saved files. Reads
// open for writing, so a write-protected file is the fatal "Permission denied" already
// at the start.
TEST(FileFaultTest, ModuleStartedOnWriteProtectedFiles) {
  KESTA_NEEDS_ROOT();
  struct ModuleCase {
    const char* name;
    const char* protected_file;
    const char* screen;
  };
  const ModuleCase kTestCases[] = {
      {"read-only OPNS.CTR", "OPNS.CTR", "Permission denied\nHit any key to return to system\n"},
      {"read-only DISA.DAT", "DISA.DAT",
       "\f\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n"
       "Permission denied\nHit any key to return to system\n"},
  };
  for (const ModuleCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    ControlRecord record;
    record.request_code = 2;
    record.module_mode = 1;
    record.run_mode = kRegularMode;
    record.resume_code = 3;
    auto encoded = EncodeControlRecord(record);
    dir.Write("OPNS.CTR", Bytes(encoded.begin(), encoded.end()));
    WriteOldSet(dir);
    for (const std::string& name : dir.Files()) GiveTo(dir, name, kNobody, 0666);
    GiveTo(dir, c.protected_file, kNobody, 0444);
    auto before = dir.Snapshot();
    RunOptions options;
    options.uid = kNobody;
    RunResult result = e2e::Run(Installed::Get().module(), dir, {}, options);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, c.screen);
    EXPECT_EQ(dir.Snapshot(), before);
    EXPECT_EQ(ModeOf(dir.PathOf(c.protected_file)), 0444u);
  }
}

// What lies in place of a stored file. `outside` is a directory elsewhere, where
// nothing may appear.
struct OddFile {
  const char* name;
  void (*make)(const std::string& path, const WorkDir& outside);
};

void MakeSocket(const std::string& path, const WorkDir&) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

const OddFile kOddFiles[] = {
    {"a FIFO", [](const std::string& path, const WorkDir&) { ::mkfifo(path.c_str(), 0666); }},
    {"a link to /dev/zero",
     [](const std::string& path, const WorkDir&) { ::symlink("/dev/zero", path.c_str()); }},
    {"a dangling link",
     [](const std::string& path, const WorkDir& outside) {
       ::symlink(outside.PathOf("CREATED").c_str(), path.c_str());
     }},
    {"a directory", [](const std::string& path, const WorkDir&) { ::mkdir(path.c_str(), 0777); }},
    {"a socket", MakeSocket},
    {"a 65 KiB file",
     [](const std::string& path, const WorkDir&) {
       std::ofstream(path).close();
       std::filesystem::resize_file(path, 65 * 1024);
     }},
};

// Every entry of `dir` with its kind, and the bytes of the regular files only: reading
// a FIFO or a device would wait or never end.
std::map<std::string, std::string> Listing(const WorkDir& dir) {
  std::map<std::string, std::string> listing;
  for (const std::string& name : dir.Files()) {
    struct stat info;
    ::lstat(dir.PathOf(name).c_str(), &info);
    if (S_ISREG(info.st_mode)) {
      Bytes content = dir.Read(name);
      listing[name] = "file " + std::string(content.begin(), content.end());
    } else {
      listing[name] = "kind " + std::to_string(info.st_mode & S_IFMT);
    }
  }
  return listing;
}

// A stored file that is not a regular file of ours, met by the module's start (a load)
// and by a save: the error shows at once, and nothing changes, here or elsewhere.
TEST(FileFaultTest, OddFilesInPlaceOfStoredFilesAreAccessErrors) {
  const std::string kGetting = "\f\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n";
  struct Use {
    const char* file;
    bool load;  // the module's start, else the driver's save
    std::string screen_before;
  };
  const Use kUses[] = {
      {"OPNS.CTR", true, ""},
      {"DISB.DAT", true, kGetting},
      {"OPNS.CTR", false, ""},
      {"DISB.DAT", false, ""},
  };
  for (const OddFile& odd : kOddFiles) {
    for (const Use& use : kUses) {
      SCOPED_TRACE(std::string(odd.name) + " as " + use.file + (use.load ? ", load" : ", save"));
      WorkDir dir;
      WorkDir outside;
      ControlRecord record;
      record.request_code = 2;
      record.run_mode = kRegularMode;
      record.module_mode = kCurrentMode;
      record.resume_code = 3;
      auto encoded = EncodeControlRecord(record);
      dir.Write("OPNS.CTR", Bytes(encoded.begin(), encoded.end()));
      WriteOldSet(dir);
      std::string path = dir.PathOf(use.file);
      ::unlink(path.c_str());
      odd.make(path, outside);
      auto before = Listing(dir);
      auto started = std::chrono::steady_clock::now();
      const char* save = use.file == std::string("OPNS.CTR") ? "record" : "set";
      RunResult result =
          use.load ? e2e::Run(e2e::ModuleProgram(), dir, {}) : RunDriver(dir, {save});
      auto elapsed = std::chrono::steady_clock::now() - started;
      EXPECT_FALSE(result.timed_out);
      EXPECT_LT(elapsed, std::chrono::seconds(1));
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.output, use.screen_before + FatalScreen("Path/File access error"));
      EXPECT_EQ(Listing(dir), before);
      EXPECT_EQ(outside.Files(), std::vector<std::string>{});
    }
  }
}

// A save by another user (root here) keeps the owner, group and permission bits of the
// files it replaces.
TEST(FileFaultTest, SavesKeepTheOwner) {
  KESTA_NEEDS_ROOT();
  WorkDir dir;
  dir.Write("OPNS.CTR", kOldRecord);
  WriteOldSet(dir);
  for (const std::string& name : dir.Files()) GiveTo(dir, name, kNobody, 0640);
  EXPECT_EQ(RunDriver(dir, {"record"}).status, 0);
  EXPECT_EQ(RunDriver(dir, {"set"}).status, 0);
  EXPECT_EQ(dir.Read("DISA.DAT"), Bytes(110, 'A'));  // saved, not left alone
  for (const std::string& name : dir.Files()) {
    struct stat info;
    ASSERT_EQ(::stat(dir.PathOf(name).c_str(), &info), 0) << name;
    EXPECT_EQ(info.st_uid, static_cast<uid_t>(kNobody)) << name;
    EXPECT_EQ(info.st_gid, static_cast<gid_t>(kNobody)) << name;
    EXPECT_EQ(info.st_mode & 07777, 0640u) << name;
  }
}

}  // namespace
}  // namespace kesta
