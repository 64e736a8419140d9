/*
 * Tests the control record's byte layout against a reference record, the round trip of every
 * field, and the decoding of filler and of short input. It also checks reading and writing through
 * a FakeFileSystem. The last test checks DiskErrorText, which maps errno values onto the four disk
 * messages.
 */
#include "common/control_record.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/fake_file_system.h"

namespace kesta {
namespace {

// The record the main program stores when a fresh installation shows its introduction.
const Bytes kIntroductionRecord = {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                   0x00, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x20, 0x20, 0x00, 0x00, 0x20, 0x20, 0x00, 0x00};

// Copies the array into Bytes so it compares directly with the vector constants.
Bytes Encoded(const ControlRecord& record) {
  auto bytes = EncodeControlRecord(record);
  return Bytes(bytes.begin(), bytes.end());
}

// Only request_code 2 and module_mode 1 are non-zero; their low bytes land at offsets 0 and 6, and
// every filler byte is 0x20.
TEST(ControlRecordTest, IntroductionWriteOfAFreshInstallation) {
  ControlRecord record;
  record.request_code = 2;
  record.module_mode = 1;
  EXPECT_EQ(Encoded(record), kIntroductionRecord);
}

// 10 fills bytes 8 and 9 as 0A 00, and the field's five-byte width leaves bytes 10 to 12 blank.
TEST(ControlRecordTest, StepTenIsStoredWithThreeBlanks) {
  ControlRecord record;
  record.presentation_step = 10;
  Bytes bytes = Encoded(record);
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 13), (Bytes{0x0A, 0x00, 0x20, 0x20, 0x20}));
}

// Readers take the first two bytes of each field and ignore whatever fills the rest.
TEST(ControlRecordTest, FillerIsIgnored) {
  const uint8_t kTestCases[][3] = {
      {0x20, 0x20, 0x20}, {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x41, 0x0A, 0x00}};
  for (const auto& filler : kTestCases) {
    Bytes bytes = kIntroductionRecord;
    bytes[8] = 0x0A;
    bytes[9] = 0x00;
    std::copy(std::begin(filler), std::end(filler), bytes.begin() + 10);
    // Every other field's filler changes as well.
    for (size_t i : {19, 20, 23, 24}) bytes[i] = filler[0];
    // Whatever the filler, each field decodes from its own two bytes alone.
    ControlRecord record = DecodeControlRecord(bytes);
    EXPECT_EQ(record.presentation_step, 10);
    EXPECT_EQ(record.resume_code, 0);
    EXPECT_EQ(record.reserved_9, 0);
    EXPECT_EQ(record.request_code, 2);
  }
}

TEST(ControlRecordTest, EveryFieldRoundTrips) {
  // Values in field order: -1 checks the signed cast, and 8224 checks that a value whose bytes
  // equal the filler still decodes.
  ControlRecord record{7, 1, 9, 2, 22, -1, 4, 3, 8224, 1};
  Bytes bytes = Encoded(record);
  EXPECT_EQ(DecodeControlRecord(bytes), record);
  EXPECT_EQ(bytes[13], 0xFF);  // reserved_6 -1, two's complement
  EXPECT_EQ(bytes[14], 0xFF);
  EXPECT_EQ(bytes[21], 0x20);  // reserved_9 8224 happens to look like two blanks
  EXPECT_EQ(bytes[22], 0x20);
  EXPECT_EQ(bytes[23], 0x20);
}

// A short file reads zero for every byte it lacks: a field cut in half keeps its low byte.
TEST(ControlRecordTest, ShortRecordsReadZeros) {
  // Each value has high byte 01 and a distinct low byte, so a field cut in half shows up as its
  // low byte alone.
  const ControlRecord full{0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107, 0x108, 0x109, 0x10A};
  Bytes bytes = Encoded(full);
  struct ShortCase {
    size_t length;
    ControlRecord expected;
  };
  // At 16 bytes run_mode (offsets 15 to 16) keeps only byte 15, giving 0x07. At 26 bytes
  // printer_setup keeps byte 25, giving 0x0A; a single byte leaves request_code 0x01.
  const ShortCase kTestCases[] = {
      {0, {}},
      {1, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {16, {0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x07, 0, 0, 0}},
      {26, {0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107, 0x108, 0x109, 0x0A}},
      {27, full},
  };
  for (const ShortCase& c : kTestCases) {
    EXPECT_EQ(DecodeControlRecord(std::span(bytes).first(c.length)), c.expected)
        << c.length << " bytes";
  }
}

// After the read the fake holds OPNS.CTR with no bytes, and the record decodes as all zeros.
TEST(ControlRecordTest, ReadOfAMissingFileCreatesItEmpty) {
  FakeFileSystem files;
  EXPECT_EQ(RecordRead(files), ControlRecord{});
  ASSERT_TRUE(files.Exists("OPNS.CTR"));
  EXPECT_TRUE(files.files["OPNS.CTR"].empty());
}

// In a 30-byte file of 0x55 the write replaces the first 27 bytes and leaves bytes 27 to 29 as
// they were.
TEST(ControlRecordTest, WriteStoresAllTenFieldsAndKeepsTheTail) {
  FakeFileSystem files;
  files.files["OPNS.CTR"] = Bytes(30, 0x55);
  ControlRecord record;
  record.request_code = 2;
  record.module_mode = 1;
  RecordWrite(files, record);
  Bytes expected = kIntroductionRecord;
  expected.insert(expected.end(), 3, 0x55);
  EXPECT_EQ(files.files["OPNS.CTR"], expected);
  EXPECT_EQ(RecordRead(files), record);
}

// Full-disk and quota errors give "Disk full", permission and read-only errors give "Permission
// denied", and missing devices or media give "Disk not ready". The I/O and path errors listed give
// "Path/File access error".
TEST(DiskErrorTextTest, MapsEveryCause) {
  struct ErrorCase {
    int error_number;
    const char* text;
  };
  const ErrorCase kTestCases[] = {
      {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},
      {EROFS, "Permission denied"},
      {EACCES, "Permission denied"},
      {EPERM, "Permission denied"},
      {ENXIO, "Disk not ready"},
      {ENODEV, "Disk not ready"},
      {ENOMEDIUM, "Disk not ready"},
      {EIO, "Path/File access error"},
      {ENOENT, "Path/File access error"},
      {EISDIR, "Path/File access error"},
      {ENAMETOOLONG, "Path/File access error"},
  };
  for (const ErrorCase& c : kTestCases) {
    EXPECT_EQ(DiskErrorText(c.error_number), c.text) << "errno " << c.error_number;
  }
}

}  // namespace
}  // namespace kesta
