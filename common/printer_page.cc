#include "common/printer_page.h"

#include "common/picture_mask.h"

namespace kesta {

void PrinterPage::Text(std::string_view text) {
  open_ += text;
  has_open_ = true;
}

void PrinterPage::Line(std::string_view text) {
  open_ += text;
  done_.push_back(std::move(open_));
  open_.clear();
  has_open_ = false;
}

void PrinterPage::Number(float value, std::string_view mask) { Text(FormatWithMask(mask, value)); }

void PrinterPage::BlankLines(int count) {
  for (int i = 0; i < count; ++i) Line();
}

void PrinterPage::Tab(int column) {
  if (column < 1) column = 1;
  size_t target = static_cast<size_t>((column - 1) % 80);
  if (open_.size() > target) Line();
  open_.append(target - open_.size(), ' ');
  has_open_ = true;
}

std::string PrinterPage::Job() {
  if (has_open_) Line();
  std::string job;
  for (const std::string& line : done_) job += line + "\r\n";
  return job;
}

std::vector<std::string> PrinterPage::Lines() const {
  std::vector<std::string> lines = done_;
  if (has_open_) lines.push_back(open_);
  return lines;
}

}  // namespace kesta
