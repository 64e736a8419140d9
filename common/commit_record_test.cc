#include "common/commit_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kesta {
namespace {

using Bytes = std::vector<uint8_t>;

// The stored form of a commit record: a round trip, byte for byte.
TEST(CommitRecordTest, EncodesEachStepOnALineOfItsOwn) {
  CommitRecord record = {
      {"DISA.DAT", Bytes{0x00, 0x7a, 0xff}}, {"OPNS.CTR", Bytes{}}, {"DISF.DAT", std::nullopt}};
  std::string text = EncodeCommitRecord(record);
  EXPECT_EQ(text, "KESTA COMMIT\nWRITE DISA.DAT 007aff\nWRITE OPNS.CTR \nDELETE DISF.DAT\nEND\n");
  EXPECT_EQ(ParseCommitRecord(text), record);
}

}  // namespace
}  // namespace kesta
