/*
 * Checks CaretForm against a table of inputs and the exact text a terminal would echo for each,
 * covering escapes, NUL, the whole low control range, DEL, tab and bytes above DEL.
 */
#include "common/caret_form.h"

#include <gtest/gtest.h>

#include <string>

namespace kesta {
namespace {

struct CaretCase {
  std::string text;
  std::string shown;
};

TEST(CaretFormTest, ShowsControlCharactersAsATerminalEchoesThem) {
  const CaretCase kTestCases[] = {
      {"", ""},
      {"plain 12.5, text", "plain 12.5, text"},
      {"\x1b]0;owned\x07", "^[]0;owned^G"},
      {"\x1b[2J", "^[[2J"},
      {std::string("a\0b", 3), "a^@b"},
      {"\x01\x1a\x1c\x1f", "^A^Z^\\^_"},
      {"\r\n\b\f", "^M^J^H^L"},
      {"del\x7f", "del^?"},
      {"tab\tstays", "tab\tstays"},
      {" ~", " ~"},                              // the printable ends of ASCII
      {"\xc3\xa9\x80\xff", "\xc3\xa9\x80\xff"},  // bytes above DEL are not controls here
  };
  for (const CaretCase& c : kTestCases) {
    // The rows carry no names, so the expected text identifies a failing case.
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(CaretForm(c.text), c.shown);
  }
}

}  // namespace
}  // namespace kesta
