#include "common/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/commit_record.h"
#include "common/file_ops.h"
#include "common/program_end.h"
#include "tests/e2e_harness.h"

namespace kesta {
namespace {

using e2e::WorkDir;
using Snapshot = std::map<std::string, Bytes>;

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

// The buffer starts at the size fstat gave; a file that has grown since is still read
// in full, up to the limit, and one that has shrunk reads as it now is.
TEST(ReadUpToTest, ReadsWhatTheFileHoldsWhateverItsSizeWasThought) {
  struct Case {
    size_t size;      // bytes in the file
    size_t expected;  // the size it was thought to have
    size_t limit;
  };
  const Case kTestCases[] = {
      {27, 27, 65537},   {0, 0, 65537},   {5000, 0, 65537}, {5000, 27, 65537},
      {70000, 3, 65537}, {5000, 27, 110}, {110, 5000, 110}, {27, 5000, 65537},
  };
  for (const Case& c : kTestCases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes thought " + std::to_string(c.expected));
    WorkDir dir;
    Bytes content(c.size);
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<uint8_t>(i * 7);
    dir.Write("DISA.DAT", content);
    UniqueFd fd(::open(dir.PathOf("DISA.DAT").c_str(), O_RDONLY));
    content.resize(std::min(c.size, c.limit));
    EXPECT_EQ(file_ops::ReadUpTo(fd.get(), c.limit, c.expected), content);
  }
}

TEST(PosixFileSystemTest, WriteReplacesTheRecordAndKeepsTheRest) {
  for (Durability durability : {Durability::kSynced, Durability::kUnsynced}) {
    WorkDir dir;
    dir.Write("DISA.DAT", Bytes(8, 9));
    dir.Write("DISB.DAT", {1});
    ::chmod(dir.PathOf("DISA.DAT").c_str(), 0640);
    PosixFileSystem files(dir.path());
    std::vector<FileRecord> writes = {
        {"DISA.DAT", {1, 2, 3}}, {"DISB.DAT", {4, 5, 6}}, {"DISC.DAT", {7, 8}}};
    files.WriteRecords(writes, durability);
    Snapshot expected = {
        {"DISA.DAT", {1, 2, 3, 9, 9, 9, 9, 9}}, {"DISB.DAT", {4, 5, 6}}, {"DISC.DAT", {7, 8}}};
    EXPECT_EQ(dir.Snapshot(), expected);  // and no temporary file or commit record
    EXPECT_EQ(ModeOf(dir, "DISA.DAT"), 0640u);
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir, "DISC.DAT"), 0666u & ~mask);
  }
}

// The test seam stops a save of several files just before its commit point: nothing is
// written, the commit record goes, and a file that did not exist is not created.
TEST(PosixFileSystemTest, InterruptedSetSaveChangesNothing) {
  WorkDir dir;
  dir.Write("DISA.DAT", Bytes(12, 0xAA));
  dir.Write("DISB.DAT", {0xBB});
  dir.Write("DISD.DAT", {});
  auto before = dir.Snapshot();
  PosixFileSystem files(dir.path());
  files.fail_before_commit = true;
  std::vector<FileRecord> writes = {{"DISA.DAT", Bytes(5, 1)},
                                    {"DISB.DAT", Bytes(5, 2)},
                                    {"DISC.DAT", Bytes(5, 3)},
                                    {"DISD.DAT", {4}}};
  EXPECT_EQ(ErrorOf([&] { files.WriteRecords(writes, Durability::kSynced); }),
            "Path/File access error");
  EXPECT_EQ(dir.Snapshot(), before);
}

// A file that already holds its new content is left alone: a save of nothing new
// touches the disk not at all, and one changed file needs no commit record: its record
// goes over the old one when the old file holds as many bytes, else a new file is
// renamed over it.
TEST(PosixFileSystemTest, UnchangedFilesAreNotWrittenAgain) {
  WorkDir dir;
  dir.Write("DISA.DAT", {1, 2, 3, 4});
  dir.Write("DISB.DAT", {5, 6});
  PosixFileSystem files(dir.path());
  std::vector<std::string> calls;
  files.before_disk_call = [&](std::string_view call) { calls.emplace_back(call); };
  std::vector<FileRecord> same = {{"DISA.DAT", {1, 2}}, {"DISB.DAT", {5, 6}}};
  files.WriteRecords(same, Durability::kSynced);
  EXPECT_EQ(calls, std::vector<std::string>{});
  std::vector<FileRecord> one_new = {{"DISA.DAT", {1, 2}}, {"DISB.DAT", {5, 7}}};
  files.WriteRecords(one_new, Durability::kUnsynced);
  EXPECT_EQ(calls, std::vector<std::string>{"write"});
  EXPECT_EQ(dir.Snapshot(), (Snapshot{{"DISA.DAT", {1, 2, 3, 4}}, {"DISB.DAT", {5, 7}}}));
  calls.clear();
  std::vector<FileRecord> longer = {{"DISB.DAT", {5, 7, 9}}};
  files.WriteRecords(longer, Durability::kUnsynced);
  EXPECT_EQ(calls, (std::vector<std::string>{"create", "fchown", "fchmod", "write", "rename"}));
  EXPECT_EQ(dir.Read("DISB.DAT"), (Bytes{5, 7, 9}));
}

// A save of one file in place whose write or sync fails puts the old record back: the
// file is as it was, tail and all.
TEST(PosixFileSystemTest, AFailedSaveInPlaceLeavesTheOldRecord) {
  for (const char* failing : {"write", "fsync"}) {
    SCOPED_TRACE(failing);
    WorkDir dir;
    const Bytes old_file = {1, 2, 3, 4, 5, 6};
    dir.Write("OPNS.CTR", old_file);
    PosixFileSystem files(dir.path());
    files.before_disk_call = [&](std::string_view call) {
      if (call == failing) throw FatalError("Disk not ready");
    };
    std::vector<FileRecord> writes = {{"OPNS.CTR", {9, 9, 9}}};
    EXPECT_EQ(ErrorOf([&] { files.WriteRecords(writes, Durability::kSynced); }), "Disk not ready");
    EXPECT_EQ(dir.Read("OPNS.CTR"), old_file);
  }
}

TEST(PosixFileSystemTest, RemoveSkipsMissingFiles) {
  WorkDir dir;
  dir.Write("DISA.DAT", {1});
  dir.Write("DISF.DAT", {2});
  PosixFileSystem files(dir.path());
  const std::vector<std::string> kMissing = {"DISB.DAT"};
  EXPECT_EQ(ErrorOf([&] { files.RemoveFiles(kMissing); }), "");
  const std::vector<std::string> kAll = {"DISA.DAT", "DISB.DAT", "DISF.DAT"};
  files.RemoveFiles(kAll);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{});
}

// A working directory that has gone is the catch-all error, for reads and writes alike.
TEST(PosixFileSystemTest, MissingDirectoryIsAnAccessError) {
  WorkDir dir;
  PosixFileSystem files(dir.PathOf("NO-SUCH-DIR"));
  std::vector<FileRecord> writes = {{"DISA.DAT", {1}}};
  EXPECT_EQ(ErrorOf([&] { files.WriteRecords(writes, Durability::kSynced); }),
            "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { files.ReadRecord("DISA.DAT", 1); }), "Path/File access error");
}

// fsync calls for five new files: the commit record, the directory (the commit point),
// each file and the directory again (their names); none for the hand-over files.
TEST(PosixFileSystemTest, OnlySyncedSavesSync) {
  for (Durability durability : {Durability::kSynced, Durability::kUnsynced}) {
    WorkDir dir;
    PosixFileSystem files(dir.path());
    int fsyncs = 0;
    files.before_disk_call = [&](std::string_view call) { fsyncs += call == "fsync"; };
    std::vector<FileRecord> writes = {{"DISA.DAT", {1}},
                                      {"DISB.DAT", {2}},
                                      {"DISC.DAT", {3}},
                                      {"DISD.DAT", {4}},
                                      {"OPNS.CTR", {5}}};
    files.WriteRecords(writes, durability);
    EXPECT_EQ(fsyncs, durability == Durability::kSynced ? 5 + 3 : 0);
  }
}

// How a child process ended: by a signal (its number), or by returning (0).
int InChild(const std::function<void()>& action) {
  pid_t pid = ::fork();
  if (pid == 0) {
    try {
      action();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return WTERMSIG(status);
  return WEXITSTATUS(status) == 0 ? 0 : -1;
}

// A file read before and changed since by something else is read again: what the program
// remembers of a file never stands in for a changed one.
TEST(PosixFileSystemTest, ReadsSeeEveryChangeMadeMeanwhile) {
  struct ChangeCase {
    const char* name;
    void (*change)(const WorkDir& dir);
    Bytes read_after;
    const char* error;
  };
  const ChangeCase kTestCases[] = {
      {"rewritten in place, same size",
       [](const WorkDir& dir) {
         UniqueFd fd(::open(dir.PathOf("DISA.DAT").c_str(), O_WRONLY));
         ASSERT_EQ(::pwrite(fd.get(), "\x09\x09", 2, 0), 2);
       },
       {9, 9, 3, 4},
       ""},
      {"replaced",
       [](const WorkDir& dir) {
         dir.Write("NEW", {5, 6, 7, 8});
         ASSERT_EQ(::rename(dir.PathOf("NEW").c_str(), dir.PathOf("DISA.DAT").c_str()), 0);
       },
       {5, 6, 7, 8},
       ""},
      {"deleted",
       [](const WorkDir& dir) { ::unlink(dir.PathOf("DISA.DAT").c_str()); },
       {0, 0, 0, 0},
       ""},
      {"a symbolic link now",
       [](const WorkDir& dir) {
         dir.Write("OTHER", {1, 2, 3, 4});
         ::unlink(dir.PathOf("DISA.DAT").c_str());
         ASSERT_EQ(::symlink("OTHER", dir.PathOf("DISA.DAT").c_str()), 0);
       },
       {},
       "Path/File access error"},
  };
  for (const ChangeCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    dir.Write("DISA.DAT", {1, 2, 3, 4});
    PosixFileSystem files(dir.path());
    EXPECT_EQ(files.ReadRecord("DISA.DAT", 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(files.ReadRecord("DISA.DAT", 4), (Bytes{1, 2, 3, 4}));
    c.change(dir);
    Bytes read;
    EXPECT_EQ(ErrorOf([&] { read = files.ReadRecord("DISA.DAT", 4); }), c.error);
    EXPECT_EQ(read, c.read_after);
  }
}

// A file made read-only after the program read or saved it still refuses the next save,
// even one that would not change it: "Permission denied", and nothing changes.
TEST(PosixFileSystemTest, AFileWriteProtectedMeanwhileRefusesTheNextSave) {
  for (bool saved_before : {false, true}) {
    SCOPED_TRACE(saved_before ? "saved before" : "read before");
    WorkDir dir;
    dir.Write("OPNS.CTR", {1, 2});
    dir.Write("DISA.DAT", {3, 4});
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    int ended = InChild([&] {
      // Root writes whatever the permission bits say: the save runs as nobody.
      if (::geteuid() == 0) {
        for (const char* name : {"OPNS.CTR", "DISA.DAT"}) {
          if (::chown(dir.PathOf(name).c_str(), 65534, 65534) != 0) ::_exit(3);
        }
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      }
      PosixFileSystem files(dir.path());
      std::vector<FileRecord> same = {{"OPNS.CTR", {1, 2}}, {"DISA.DAT", {3, 4}}};
      if (saved_before) {
        std::vector<FileRecord> changed = {{"OPNS.CTR", {1, 2}}, {"DISA.DAT", {3, 5}}};
        files.WriteRecords(changed, Durability::kUnsynced);
        files.WriteRecords(same, Durability::kUnsynced);
      } else {
        files.ReadRecord("OPNS.CTR", 2);
        files.ReadRecord("DISA.DAT", 2);
      }
      ::chmod(dir.PathOf("DISA.DAT").c_str(), 0444);
      std::string error = ErrorOf([&] { files.WriteRecords(same, Durability::kUnsynced); });
      ::_exit(error == "Permission denied" ? 0 : 4);
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(dir.Snapshot(), (Snapshot{{"OPNS.CTR", {1, 2}}, {"DISA.DAT", {3, 4}}}));
  }
}

// A save, of several files or of one, with the directory it starts from.
struct SetSave {
  const char* name;
  Snapshot old_files;
  std::function<void(PosixFileSystem&)> save;
};

Bytes WithTail(Bytes record, Bytes tail) {
  record.insert(record.end(), tail.begin(), tail.end());
  return record;
}

// The save of `writes` with `durability`.
std::function<void(PosixFileSystem&)> Writing(std::vector<FileRecord> writes,
                                              Durability durability) {
  return [writes, durability](PosixFileSystem& files) { files.WriteRecords(writes, durability); };
}

std::vector<SetSave> SetSaves() {
  // An old set with tails beyond some records, a file still missing and one unchanged.
  Snapshot saved = {{"OPNS.CTR", WithTail(Bytes(27, 0x01), {'T', 'A', 'I', 'L'})},
                    {"DISA.DAT", Bytes(110, 0x11)},
                    {"DISC.DAT", WithTail(Bytes(40, 0x33), {9, 9})},
                    {"DISD.DAT", Bytes(44, 0x44)}};
  Snapshot handed = {{"OPNS.CTR", Bytes(27, 0x01)},
                     {"DISF.DAT", Bytes(110, 0x66)},
                     {"DISG.DAT", Bytes(40, 0x77)},
                     {"DISH.DAT", Bytes(40, 0x88)},
                     {"DISI.DAT", Bytes(44, 0x99)}};
  return {
      {"saved files with the control record", saved,
       Writing({{"DISA.DAT", Bytes(110, 0xA1)},
                {"DISB.DAT", Bytes(40, 0xB2)},
                {"DISC.DAT", Bytes(40, 0xC3)},
                {"DISD.DAT", Bytes(44, 0x44)},
                {"OPNS.CTR", Bytes(27, 0x02)}},
               Durability::kSynced)},
      {"hand-over files with the control record", handed,
       Writing({{"DISF.DAT", Bytes(110, 0xF1)},
                {"DISG.DAT", Bytes(40, 0xF2)},
                {"DISH.DAT", Bytes(40, 0xF3)},
                {"DISI.DAT", Bytes(44, 0xF4)},
                {"OPNS.CTR", Bytes(27, 0x03)}},
               Durability::kUnsynced)},
      {"control record alone, over a record as long", saved,
       Writing({{"OPNS.CTR", Bytes(27, 0x04)}}, Durability::kSynced)},
      {"control record alone, over a shorter file",
       {{"OPNS.CTR", {}}},
       Writing({{"OPNS.CTR", Bytes(27, 0x05)}}, Durability::kSynced)},
      {"deletion of the data files", saved,
       [](PosixFileSystem& files) {
         const std::vector<std::string> names = {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"};
         files.RemoveFiles(names);
       }},
  };
}

void Prepare(const WorkDir& dir, const Snapshot& files) {
  for (const auto& [name, content] : files) dir.Write(name, content);
}

// Runs `action` on the directory in a child that raises `signal_number` just before its
// disk call number `at`; returns how the child ended (InChild): by the signal, 0 when it
// ended before that call, -1 when it went on past the signal.
int SignalledAt(const WorkDir& dir, int signal_number, int at,
                const std::function<void(PosixFileSystem&)>& action) {
  return InChild([&] {
    PosixFileSystem files(dir.path());
    int calls = 0;
    files.before_disk_call = [&](std::string_view) {
      if (calls++ == at) ::raise(signal_number);
    };
    action(files);
    if (calls > at) ::_exit(4);  // the signal was lost
  });
}

// Whether the child running `action` was killed just before its disk call `kill_at`
// (false: it ended first).
bool KilledAt(const WorkDir& dir, int kill_at,
              const std::function<void(PosixFileSystem&)>& action) {
  return SignalledAt(dir, SIGKILL, kill_at, action) == SIGKILL;
}

// The directory as the whole save of `c` leaves it.
Snapshot AllNew(const SetSave& c) {
  WorkDir finished;
  Prepare(finished, c.old_files);
  PosixFileSystem files(finished.path());
  c.save(files);
  return finished.Snapshot();
}

void Recover(const WorkDir& dir) { PosixFileSystem(dir.path()).RecoverInterruptedCommit(); }

// The process is killed at every step of a save, then the next start recovers: the set
// is all old or all new, and no temporary file or commit record is left. Where the kill
// left a commit record, recovery itself is killed at each of its steps and run again.
TEST(SetCommitTest, KilledAtEveryStepTheNextStartSeesAllOldOrAllNew) {
  for (const SetSave& c : SetSaves()) {
    SCOPED_TRACE(c.name);
    const Snapshot all_new = AllNew(c);
    int old_outcomes = 0;
    int new_outcomes = 0;
    for (int kill_at = 0;; ++kill_at) {
      SCOPED_TRACE("killed before disk call " + std::to_string(kill_at));
      WorkDir dir;
      Prepare(dir, c.old_files);
      if (!KilledAt(dir, kill_at, c.save)) {
        EXPECT_GT(kill_at, 1);  // every save writes, then syncs or renames
        break;
      }
      bool committed = dir.Exists(kCommitRecordFile);
      Recover(dir);
      Snapshot outcome = dir.Snapshot();
      ASSERT_TRUE(outcome == c.old_files || outcome == all_new);
      (outcome == all_new ? new_outcomes : old_outcomes)++;
      for (int recovery_kill_at = 0; committed; ++recovery_kill_at) {
        WorkDir again;
        Prepare(again, c.old_files);
        ASSERT_TRUE(KilledAt(again, kill_at, c.save));
        auto recover = [](PosixFileSystem& files) { files.RecoverInterruptedCommit(); };
        if (!KilledAt(again, recovery_kill_at, recover)) break;
        Recover(again);
        EXPECT_EQ(again.Snapshot(), outcome) << "recovery killed at " << recovery_kill_at;
      }
    }
    EXPECT_GT(old_outcomes, 0);
    EXPECT_GT(new_outcomes, 0);
  }
}

// SIGTERM at any step of a save is held back until the save is done.
TEST(SetCommitTest, TerminationWaitsForTheSaveToFinish) {
  for (const SetSave& c : SetSaves()) {
    SCOPED_TRACE(c.name);
    const Snapshot all_new = AllNew(c);
    for (int signal_at = 0;; ++signal_at) {
      WorkDir dir;
      Prepare(dir, c.old_files);
      int ended_by = SignalledAt(dir, SIGTERM, signal_at, c.save);
      if (ended_by == 0) break;
      ASSERT_EQ(ended_by, SIGTERM) << "signal at disk call " << signal_at;
      EXPECT_EQ(dir.Snapshot(), all_new) << "signal at disk call " << signal_at;
    }
  }
}

// The descriptor lent by the program (its directory lock's) crosses the hand-over, read
// to its end by the listing of the program before: the listing at start still sees every
// leftover, and the syncs of a save go through it.
TEST(SetCommitTest, RecoveryThroughALentDescriptorListsTheWholeDirectory) {
  WorkDir dir;
  dir.Write("DISA.DAT", Bytes(110, 0x11));
  dir.Write(".DISA.DAT.a1b2c3", Bytes(110, 0xA1));  // left by a save cut short in step 1
  UniqueFd lent(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(lent.valid());
  alignas(struct dirent64) char buffer[4096];
  while (::getdents64(lent.get(), buffer, sizeof buffer) > 0) {
  }
  PosixFileSystem files(dir.path());
  files.LendDirectoryDescriptor(lent.get());
  files.RecoverInterruptedCommit();
  EXPECT_EQ(dir.Snapshot(), (Snapshot{{"DISA.DAT", Bytes(110, 0x11)}}));
  std::vector<FileRecord> writes = {{"DISA.DAT", Bytes(110, 0x22)}, {"DISB.DAT", {1}}};
  files.WriteRecords(writes, Durability::kSynced);
  EXPECT_EQ(dir.Snapshot(), (Snapshot{{"DISA.DAT", Bytes(110, 0x22)}, {"DISB.DAT", {1}}}));
}

// A commit record that is not whole, names anything but the stored files, or carries
// anything but records, is discarded with every temporary file: nothing it names is
// written or deleted.
TEST(SetCommitTest, DamagedCommitRecordsAreDiscarded) {
  // VICTIM stands for a file outside the directory.
  const std::string kTestCases[] = {
      // cut short before its last line
      "KESTA COMMIT\nWRITE DISA.DAT a1a1\nWRITE DISB.DAT b2b2\n",
      // a foreign file to write or delete
      "KESTA COMMIT\nWRITE DISA.DAT a1a1\nWRITE VICTIM b2b2\nEND\n",
      "KESTA COMMIT\nDELETE VICTIM\nEND\n",
      // records that are not whole bytes in lower-case hexadecimal, or too long
      "KESTA COMMIT\nWRITE DISA.DAT a1a\nEND\n",
      "KESTA COMMIT\nWRITE DISA.DAT a1zz\nEND\n",
      "KESTA COMMIT\nWRITE DISA.DAT A1A1\nEND\n",
      "KESTA COMMIT\nWRITE DISA.DAT\nEND\n",
      "KESTA COMMIT\nWRITE DISA.DAT " + std::string(2 * 257, 'a') + "\nEND\n",
      // a target twice; a step of no kind this program writes
      "KESTA COMMIT\nWRITE DISA.DAT a1\nDELETE DISA.DAT\nEND\n",
      "KESTA COMMIT\nRENAME .DISA.DAT.a1b2c3 DISA.DAT\nEND\n",
      // empty, and longer than any record this program writes
      "",
      "KESTA COMMIT\n" + std::string(9000, '\n') + "END\n",
  };
  for (std::string record : kTestCases) {
    SCOPED_TRACE(record.substr(0, 100));
    WorkDir dir;
    WorkDir outside;
    outside.Write("VICTIM", {7});
    const std::string victim = outside.PathOf("VICTIM");
    for (size_t at = record.find("VICTIM"); at != std::string::npos;
         at = record.find("VICTIM", at + victim.size())) {
      record.replace(at, 6, victim);
    }
    dir.Write("DISA.DAT", Bytes(110, 0x11));
    dir.Write("DISB.DAT", Bytes(40, 0x22));
    dir.Write(".OPNS.CTR.zzzzzz", {1});  // a leftover of a save of one file
    dir.Write(kCommitRecordFile, Bytes(record.begin(), record.end()));
    Recover(dir);
    EXPECT_EQ(dir.Snapshot(),
              (Snapshot{{"DISA.DAT", Bytes(110, 0x11)}, {"DISB.DAT", Bytes(40, 0x22)}}));
    EXPECT_EQ(outside.Snapshot(), (Snapshot{{"VICTIM", {7}}}));
  }
}

// A whole record written before the crash is made again, step by step, whatever of it
// was made before: records over the files' first bytes (their tails kept), a missing file
// created, a file deleted. What lies beside them stays.
TEST(SetCommitTest, AWholeCommitRecordIsFinished) {
  WorkDir dir;
  dir.Write("DISA.DAT", Bytes(110, 0xA1));  // already rewritten before the crash
  dir.Write("DISB.DAT", WithTail(Bytes(40, 0x22), {9, 9}));
  dir.Write("DISF.DAT", {6});
  dir.Write("NOTES.TXT", {1});
  dir.Write(".OPNS.CTR.zzzzzz", {1});
  CommitRecord record = {{"DISA.DAT", Bytes(110, 0xA1)},
                         {"DISB.DAT", Bytes(40, 0xB2)},
                         {"DISC.DAT", Bytes(40, 0xC3)},
                         {"DISF.DAT", std::nullopt}};
  std::string text = EncodeCommitRecord(record);
  dir.Write(kCommitRecordFile, Bytes(text.begin(), text.end()));
  Recover(dir);
  EXPECT_EQ(dir.Snapshot(), (Snapshot{{"DISA.DAT", Bytes(110, 0xA1)},
                                      {"DISB.DAT", WithTail(Bytes(40, 0xB2), {9, 9})},
                                      {"DISC.DAT", Bytes(40, 0xC3)},
                                      {"NOTES.TXT", {1}}}));
}

}  // namespace
}  // namespace kesta
