#include "common/console.h"

#include <algorithm>

#include "common/input_parse.h"
#include "common/picture_mask.h"
#include "common/program_end.h"

namespace kesta {

namespace {
constexpr std::string_view kRedo = "Redo from start";
}  // namespace

void Console::Clear() {
  io_.ClearScreen();
  at_line_start_ = true;
}

void Console::Line(std::string_view text) {
  io_.Write(text);
  io_.Write("\n");
  at_line_start_ = true;
}

void Console::Text(std::string_view text) {
  if (text.empty()) return;
  io_.Write(text);
  at_line_start_ = text.back() == '\n';
}

void Console::Number(float value, std::string_view mask) { Text(FormatWithMask(mask, value)); }

void Console::NumberLine(float value, std::string_view mask) { Line(FormatWithMask(mask, value)); }

void Console::Lines(std::span<const std::string_view> lines) {
  for (std::string_view line : lines) Line(line);
}

void Console::Lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) Line(line);
}

void Console::BlankLines(int count) {
  for (int i = 0; i < count; ++i) Line();
}

void Console::WaitLine(std::string_view text) {
  BlankLines(3);
  Line(text);
}

void Console::Rule(int count, char c) {
  // In pieces of a buffer on the stack: a screen draws many rules, and as strings each
  // would be a heap block.
  char piece[128];
  std::fill_n(piece, sizeof piece, c);
  for (int left = std::max(count, 0); left > 0; left -= static_cast<int>(sizeof piece)) {
    io_.Write(std::string_view(piece, std::min(static_cast<size_t>(left), sizeof piece)));
  }
  Line();
}

std::string Console::ReadAnswer(std::string_view prompt) {
  Text(prompt);
  std::string line;
  ReadStatus status = io_.ReadLine(&line);
  // Only a line read in full ends the line on the screen (the echo, or the terminal's
  // Return). After the break key or the end of input the cursor still stands after the
  // prompt, so whatever the program shows next must start a new line first.
  if (status == ReadStatus::kEnd) throw EndOfInput{};
  if (status == ReadStatus::kBreak) throw BreakKey{};
  at_line_start_ = true;
  return line;
}

float Console::NumberPrompt(std::string_view prompt) { return NumberPrompt(prompt, nullptr); }

float Console::NumberPrompt(std::string_view prompt, const std::function<bool(float)>& acceptable) {
  for (;;) {
    std::optional<float> value = ParseNumberAnswer(ReadAnswer(prompt));
    if (value && (!acceptable || acceptable(*value))) return *value;
    Line(kRedo);
  }
}

std::string Console::TextPrompt(std::string_view prompt) {
  for (;;) {
    std::optional<std::string> text = ParseTextAnswer(ReadAnswer(prompt));
    if (text) return *text;
    Line(kRedo);
  }
}

bool Console::SendToPrinter(PrinterPage& page) {
  std::string error = io_.Print(page.Job());
  if (error.empty()) return true;
  if (!at_line_start_) Line();
  Line(error);
  NumberPrompt(kContinuePrompt);
  return false;
}

}  // namespace kesta
