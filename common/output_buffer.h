#ifndef KESTA_COMMON_OUTPUT_BUFFER_H_
#define KESTA_COMMON_OUTPUT_BUFFER_H_

#include <algorithm>
#include <string_view>
#include <vector>

namespace kesta {

// Text waiting to be written out in one go. Screens reach it in many small pieces (a line
// is often two), so an append is a bounds check and a copy; the room only grows.
class OutputBuffer {
 public:
  OutputBuffer() : data_(kFirstCapacity) {}

  void Append(std::string_view text) {
    if (text.size() > data_.size() - size_) Grow(text.size());
    std::copy(text.begin(), text.end(), data_.data() + size_);
    size_ += text.size();
  }
  std::string_view View() const { return std::string_view(data_.data(), size_); }
  void Clear() { size_ = 0; }

 private:
  static constexpr size_t kFirstCapacity = 4096;  // more than most screens

  void Grow(size_t more) { data_.resize(std::max(2 * data_.size(), size_ + more)); }

  std::vector<char> data_;  // data_.size() is the room
  size_t size_ = 0;         // bytes waiting
};

}  // namespace kesta

#endif  // KESTA_COMMON_OUTPUT_BUFFER_H_
