#include "common/output_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace kesta {
namespace {

// Pieces of every size, empty ones among them, past the first room many times over: the
// text comes out whole and in order, and a cleared buffer starts again from nothing.
TEST(OutputBufferTest, KeepsEveryPieceInOrderAsItGrows) {
  OutputBuffer buffer;
  std::string expected;
  for (size_t size = 0; expected.size() < 40000; size = (size * 7 + 3) % 5000) {
    std::string piece(size, static_cast<char>('a' + size % 26));
    buffer.Append(piece);
    buffer.Append("");
    expected += piece;
  }
  EXPECT_EQ(buffer.View(), expected);
  buffer.Clear();
  EXPECT_EQ(buffer.View(), "");
  buffer.Append("after\n");
  EXPECT_EQ(buffer.View(), "after\n");
}

}  // namespace
}  // namespace kesta
