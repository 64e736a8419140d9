/*
 * Tests the numbered PDF file names and StoreNumbered. It checks how names map to numbers and
 * back, and that a stored file takes the number above the highest without touching other files. It
 * also checks that processes storing at the same moment each get a file of their own, and that a
 * failure leaves nothing. The StoreNumbered tests run once with rename-without-replace and once
 * with hard links, each test in its own WorkDir.
 */
#include "pdf/pdf_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

#include "common/unique_fd.h"
#include "tests/e2e_harness.h"

namespace kesta::pdf {
namespace {

using e2e::WorkDir;

TEST(PdfFileTest, NumbersFilesFromTheirNames) {
  // Names with no digits, a non-digit, another case, another extension, the temporary name or ten
  // digits all give 0, so they never raise the highest number.
  const std::pair<const char*, int> kTestCases[] = {
      {"KESTA-0001.pdf", 1},      {"KESTA-0042.pdf", 42},
      {"KESTA-12345.pdf", 12345}, {"KESTA-7.pdf", 7},
      {"KESTA-.pdf", 0},          {"KESTA-00a1.pdf", 0},
      {"KESTA--001.pdf", 0},      {"kesta-0001.pdf", 0},
      {"KESTA-0001.PDF", 0},      {"KESTA-0001.pdf.tmp", 0},
      {".KESTA-4242-0.tmp", 0},   {"KESTA-1234567890.pdf", 0},  // too many digits to count
  };
  for (const auto& [name, number] : kTestCases) EXPECT_EQ(FileNumber(name), number) << name;
  EXPECT_EQ(FileName(1), "KESTA-0001.pdf");
  EXPECT_EQ(FileName(12345), "KESTA-12345.pdf");
}

// These convert between the harness's Bytes and strings so file contents can be compared as text.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

class StoreNumberedTest : public ::testing::TestWithParam<Move> {
 protected:
  // Opens the test directory and stores content with the move under test; a failure shows as a
  // nonzero error number.
  std::string Store(const std::string& content) {
    UniqueFd dir_fd(::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int error_number = 0;
    std::string name = StoreNumbered(dir_fd.get(), content, &error_number, GetParam());
    EXPECT_EQ(error_number, 0);
    return name;
  }

  WorkDir dir_;
};

// A new file is numbered one above the highest, every other file stays as it was, and no
// temporary file is left.
TEST_P(StoreNumberedTest, StoresAboveTheHighestNumberAndReplacesNothing) {
  // Only KESTA-0001 and KESTA-0003 count here. The .txt file, the lower-case name and the
  // non-numeric name do not, so the first store takes 4, not 10 or 21.
  std::map<std::string, Bytes> before = {
      {"KESTA-0001.pdf", BytesOf("first")},  {"KESTA-0003.pdf", BytesOf("third")},
      {"KESTA-0009.txt", BytesOf("notes")},  {"kesta-0020.pdf", BytesOf("other")},
      {"KESTA-draft.pdf", BytesOf("draft")},
  };
  for (const auto& [name, bytes] : before) dir_.Write(name, bytes);
  // The second store finds 4 as the highest and takes 5.
  EXPECT_EQ(Store("fourth"), "KESTA-0004.pdf");
  EXPECT_EQ(Store("fifth"), "KESTA-0005.pdf");
  std::map<std::string, Bytes> after = before;
  after["KESTA-0004.pdf"] = BytesOf("fourth");
  after["KESTA-0005.pdf"] = BytesOf("fifth");
  // The directory must hold exactly the files written plus the two new ones, so no temporary file
  // stayed and no file changed.
  EXPECT_EQ(dir_.Snapshot(), after);
}

// Jobs stored at the same moment by several processes each get a number of their own.
TEST_P(StoreNumberedTest, JobsStoredAtOnceNeverOverwriteEachOther) {
  constexpr int kJobs = 8;
  // Each child blocks reading the pipe until the parent closes both its ends. The read then
  // returns 0 in every child at once, so they race for the same numbers.
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  for (int job = 1; job <= kJobs; ++job) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(gate[1]);
      char ignored;
      while (::read(gate[0], &ignored, 1) < 0 && errno == EINTR) {
      }
      int dir_fd = ::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
      int error_number = 0;
      bool stored =
          !StoreNumbered(dir_fd, "job " + std::to_string(job), &error_number, GetParam()).empty();
      ::_exit(stored ? 0 : 1);
    }
  }
  ::close(gate[0]);
  ::close(gate[1]);  // all go at once
  for (int job = 1; job <= kJobs; ++job) {
    int status = 0;
    ASSERT_GT(::wait(&status), 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::map<std::string, std::string> contents;
  // Keyed by content, so each job's text finds its file. Fewer than kJobs entries means a file was
  // overwritten, and more means an extra file stayed.
  for (const auto& [name, bytes] : dir_.Snapshot()) contents[Text(bytes)] = name;
  ASSERT_EQ(contents.size(), static_cast<size_t>(kJobs)) << "a job was overwritten or left";
  for (int job = 1; job <= kJobs; ++job) {
    ASSERT_EQ(contents.count("job " + std::to_string(job)), 1u) << job;
    EXPECT_GE(FileNumber(contents["job " + std::to_string(job)]), 1);
  }
  // With no other files in the directory, the eight jobs end at KESTA-0008.pdf.
  EXPECT_EQ(dir_.Files().back(), FileName(kJobs));
}

TEST_P(StoreNumberedTest, FailureLeavesNothingBehind) {
  // The directory is opened and then removed, so the descriptor stays open on a directory that no
  // longer exists. StoreNumbered must fail with ENOENT and leave the working directory empty.
  std::string gone = dir_.PathOf("gone");
  ASSERT_EQ(::mkdir(gone.c_str(), 0777), 0);
  UniqueFd dir_fd(::open(gone.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_EQ(::rmdir(gone.c_str()), 0);
  int error_number = 0;
  EXPECT_EQ(StoreNumbered(dir_fd.get(), "job", &error_number, GetParam()), "");
  EXPECT_EQ(error_number, ENOENT);
  EXPECT_TRUE(dir_.Files().empty());
}

// Each StoreNumberedTest runs for both moves, and the lambda makes its name end in
// /RenameNoReplace or /Link.
INSTANTIATE_TEST_SUITE_P(BothMoves, StoreNumberedTest,
                         ::testing::Values(Move::kRenameNoReplace, Move::kLink),
                         [](const ::testing::TestParamInfo<Move>& move) {
                           return move.param == Move::kLink ? "Link" : "RenameNoReplace";
                         });

}  // namespace
}  // namespace kesta::pdf
