#include "common/posix_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "common/posix_printer.h"

namespace kesta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJob = "ILLUSTRATION\r\n\r\n  J1   9,000.00\r\n";

// Runs each case in a fresh working directory with KESTA_PRINTER set as the case says,
// and puts the directory and the variable back afterwards.
class PosixPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    const char* printer = std::getenv("KESTA_PRINTER");
    if (printer != nullptr) old_printer_ = printer;
    std::string pattern = (fs::temp_directory_path() / "kesta-print-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    if (old_printer_) {
      ::setenv("KESTA_PRINTER", old_printer_->c_str(), 1);
    } else {
      ::unsetenv("KESTA_PRINTER");
    }
    fs::remove_all(dir_);
  }

  static void SetPrinter(const char* value) {
    if (value == nullptr) {
      ::unsetenv("KESTA_PRINTER");
    } else {
      ::setenv("KESTA_PRINTER", value, 1);
    }
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;

 private:
  fs::path old_cwd_;
  std::optional<std::string> old_printer_;
};

struct PrintCase {
  const char* printer;  // KESTA_PRINTER; nullptr: unset
  const char* error;    // the printer error text, "" when the job arrives
  const char* file;     // where it arrives, relative to the working directory
};

TEST_F(PosixPrintTest, SendsJobsWhereKestaPrinterSays) {
  const PrintCase kTestCases[] = {
      {nullptr, "", "LPT1.PRN"},
      {"", "", "LPT1.PRN"},
      {"report.txt", "", "report.txt"},
      {"|cat >> piped.txt", "", "piped.txt"},
      {"/nonexistent-kesta-dir/printer", "Device timeout", nullptr},
      {".", "Device timeout", nullptr},
      {"/dev/full", "Out of paper", nullptr},
      {"|false", "Device fault", nullptr},
      {"|exit 3", "Device fault", nullptr},
      {"|cat > /dev/full", "Device fault", nullptr},
  };
  for (const PrintCase& c : kTestCases) {
    SCOPED_TRACE(c.printer == nullptr ? "(unset)" : c.printer);
    SetPrinter(c.printer);
    PosixIo io;
    EXPECT_EQ(io.Print(kJob), c.error);
    if (c.file != nullptr) {
      // A second job is appended after the first.
      EXPECT_EQ(io.Print("SECOND\r\n"), "");
      EXPECT_EQ(Read(c.file), std::string(kJob) + "SECOND\r\n");
      fs::remove(dir_ / c.file);
    }
    EXPECT_TRUE(fs::is_empty(dir_)) << "a failed job left a file behind";
  }
}

// A command that stops reading before the job is through must not take the program
// with it: the write fails with a broken pipe, whatever this process does with SIGPIPE.
TEST_F(PosixPrintTest, CommandThatEndsEarlyIsADeviceFault) {
  SetPrinter("|head -c 1 > /dev/null");
  PosixIo io;
  std::string long_job(1 << 20, 'x');
  EXPECT_EQ(io.Print(long_job), "Device fault");
}

TEST(PrinterWriteErrorTextTest, MapsFullDevicesToOutOfPaper) {
  EXPECT_EQ(PrinterWriteErrorText(ENOSPC), "Out of paper");
  EXPECT_EQ(PrinterWriteErrorText(EDQUOT), "Out of paper");
  EXPECT_EQ(PrinterWriteErrorText(EIO), "Device I/O error");
  EXPECT_EQ(PrinterWriteErrorText(EPIPE), "Device I/O error");
  EXPECT_EQ(PrinterWriteErrorText(ETIMEDOUT), "Device timeout");  // given up at the break key
}

}  // namespace
}  // namespace kesta
