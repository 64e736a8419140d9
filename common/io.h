#ifndef KESTA_COMMON_IO_H_
#define KESTA_COMMON_IO_H_

#include <string>
#include <string_view>

namespace kesta {

enum class ReadStatus { kLine, kEnd, kBreak };

// The one seam between the programs and the platform: the screen, the keyboard and the
// printer. PosixIo is the real one; tests use the scripted FakeIo (tests/fake_io.h).
class Io {
 public:
  virtual ~Io() = default;

  // Writes text at the cursor. Lines end with '\n'.
  virtual void Write(std::string_view text) = 0;

  // Blanks the screen and puts the cursor at the top left.
  virtual void ClearScreen() = 0;

  // Reads one input line without its line end into *line. When input is not a terminal,
  // the line is echoed followed by '\n', so a transcript reads as the screen would; the
  // echo shows control characters in caret form (CaretForm), the line keeps them.
  // Returns kEnd when input is closed and kBreak when the break key was pressed.
  virtual ReadStatus ReadLine(std::string* line) = 0;

  // Waits for one key (or the end of input, or the break key).
  virtual void WaitForKey() = 0;

  // Sends one print job (lines ended by CR LF) to the printer. Returns "" on success or
  // the printer error text ("Device timeout", "Out of paper", ...).
  virtual std::string Print(std::string_view job) = 0;
};

}  // namespace kesta

#endif  // KESTA_COMMON_IO_H_
