/*
 * Replays scripted answers and captures everything a screen writes or prints. ReadLine hands out
 * the queued answers and echoes them into the output, and Print splits each job into printer
 * lines. The free functions cut that captured text into screens and lines the same way for screen
 * tests and end-to-end runs.
 */
#include "tests/fake_io.h"

#include "common/caret_form.h"

namespace kesta {

ReadStatus FakeIo::ReadLine(std::string* line) {
  // A pending break is delivered before any answer and uses up none of them.
  if (break_next_) {
    break_next_ = false;
    return ReadStatus::kBreak;
  }
  // Running out of answers reads as the end of input, as a closed pipe would.
  if (answers_.empty()) return ReadStatus::kEnd;
  *line = answers_.front();
  answers_.pop_front();
  output_ += CaretForm(*line) + "\n";
  return ReadStatus::kLine;
}

std::string FakeIo::Print(std::string_view job) {
  ++print_jobs_;
  if (!print_error_.empty()) return print_error_;
  for (std::string& line : SplitAt(job, "\r\n")) printed_.push_back(std::move(line));
  return "";
}

std::vector<std::string> SplitScreens(const std::string& output) {
  std::vector<std::string> screens;
  size_t start = output.find('\f');
  while (start != std::string::npos) {
    size_t next = output.find('\f', start + 1);
    // For example "x\fa\fb" gives {"a", "b"}; when `next` is npos, substr takes the rest.
    screens.push_back(
        output.substr(start + 1, next == std::string::npos ? next : next - start - 1));
    start = next;
  }
  return screens;
}

std::vector<std::string> FakeIo::Screens() const { return SplitScreens(output_); }

std::string FakeIo::LastScreen() const {
  auto screens = Screens();
  return screens.empty() ? output_ : screens.back();
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    pieces.emplace_back(text.substr(start, end - start));
    // For example "a\r\n\r\nb\r\n" gives {"a", "", "b"}: the empty middle piece is kept, but the
    // loop ends at the final separator.
    start = end + separator.size();
  }
  return pieces;
}

std::vector<std::string> SplitLines(const std::string& screen) { return SplitAt(screen, "\n"); }

}  // namespace kesta
