#include "common/printer_page.h"

#include "common/picture_mask.h"

namespace kesta {

void PrinterPage::Text(std::string_view text) {
  open_ += text;
  has_open_ = true;
}

namespace {

// The lines go into the job as they end: a page of the programs is 2 to 3 KiB, built
// without a string per line.
constexpr size_t kTypicalJob = 4096;
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void PrinterPage::Line(std::string_view text) {
  if (job_.capacity() < kTypicalJob) job_.reserve(kTypicalJob);
  job_.append(open_).append(text).append(kLineEnd);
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

const std::string& PrinterPage::Job() {
  if (has_open_) Line();
  return job_;
}

std::vector<std::string> PrinterPage::Lines() const {
  std::vector<std::string> lines;
  std::string_view rest = job_;
  while (!rest.empty()) {
    size_t end = rest.find(kLineEnd);
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + kLineEnd.size());
  }
  if (has_open_) lines.push_back(open_);
  return lines;
}

}  // namespace kesta
