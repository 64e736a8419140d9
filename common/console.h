#ifndef KESTA_COMMON_CONSOLE_H_
#define KESTA_COMMON_CONSOLE_H_

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/io.h"
#include "common/printer_page.h"

namespace kesta {

// The console operations every screen of both programs is written in: clear the screen,
// print lines and text, print numbers with a picture mask, the number prompt and the
// text prompt, and sending a page to the printer. Everything goes through an Io.
//
// The prompts throw EndOfInput when input is closed and BreakKey on the break key;
// only the program's top level catches them.
class Console {
 public:
  explicit Console(Io& io) : io_(io) {}

  void Clear();
  void Line(std::string_view text = {});
  void Text(std::string_view text);
  void Number(float value, std::string_view mask);
  void NumberLine(float value, std::string_view mask);
  void Lines(std::span<const std::string_view> lines);
  void Lines(std::initializer_list<std::string_view> lines);
  void BlankLines(int count);
  // The line a screen shows while the program loads, saves or hands over: three blank
  // lines, then `text`.
  void WaitLine(std::string_view text);
  // A line of `count` copies of `c` (a rule of hyphens, full stops, ...).
  void Rule(int count, char c = '-');

  // Prints `prompt` as it stands and reads one number; just Return is 0. An answer that
  // is not a number gives "Redo from start" and the prompt again.
  float NumberPrompt(std::string_view prompt);

  // As NumberPrompt, but a number that `acceptable` refuses is answered the same way:
  // "Redo from start" and the prompt again.
  float NumberPrompt(std::string_view prompt, const std::function<bool(float)>& acceptable);

  // Prints `prompt` as it stands and reads one line, blanks around it removed. An answer
  // with a comma gives "Redo from start" and the prompt again.
  std::string TextPrompt(std::string_view prompt);

  // Sends the page to the printer. On a printer error, shows the error text on a line of
  // its own and the prompt "Press Return to Continue:.....  ", and returns false: the
  // caller goes back to the screen that offered the print, nothing lost.
  bool SendToPrinter(PrinterPage& page);

  // True when the cursor is at the start of a line.
  bool AtLineStart() const { return at_line_start_; }

  Io& io() { return io_; }

 private:
  std::string ReadAnswer(std::string_view prompt);

  Io& io_;
  bool at_line_start_ = true;
};

// The prompt shown after a printer error.
inline constexpr std::string_view kContinuePrompt = "Press Return to Continue:.....  ";

}  // namespace kesta

#endif  // KESTA_COMMON_CONSOLE_H_
