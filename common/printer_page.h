#ifndef KESTA_COMMON_PRINTER_PAGE_H_
#define KESTA_COMMON_PRINTER_PAGE_H_

#include <string>
#include <string_view>
#include <vector>

namespace kesta {

// Builds the lines of one print job with the printer's line operations: text, numbers
// with a picture mask, tab to a column and line ends. The job is sent whole by
// Console::SendToPrinter.
class PrinterPage {
 public:
  void Text(std::string_view text);
  void Line(std::string_view text = {});
  void Number(float value, std::string_view mask);
  void BlankLines(int count);

  // Moves to printer column `column` (1-based; taken modulo 80, below 1 counts as 1).
  // When the print position is already past it, the line is ended first.
  void Tab(int column);

  // The finished job: every line ended by CR LF. A line still open is ended first.
  const std::string& Job();

  // The lines so far, without line ends (the open line, if any, last). The text of a
  // line holds no line end.
  std::vector<std::string> Lines() const;

 private:
  std::string job_;  // the ended lines, each with its CR LF: the job as it will be sent
  std::string open_;
  bool has_open_ = false;
};

}  // namespace kesta

#endif  // KESTA_COMMON_PRINTER_PAGE_H_
