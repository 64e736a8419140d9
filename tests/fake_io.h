#ifndef KESTA_TESTS_FAKE_IO_H_
#define KESTA_TESTS_FAKE_IO_H_

#include <deque>
#include <string>
#include <vector>

#include "common/io.h"

namespace kesta {

// A scripted console and printer for screen tests. Answers are taken in order and echoed
// with '\n' after them (control characters in caret form), as the real programs do with
// piped input; a clear screen is a
// form feed, so Screens() splits the output the way the end-to-end harness does.
class FakeIo : public Io {
 public:
  FakeIo() = default;
  explicit FakeIo(std::vector<std::string> answers) : answers_(answers.begin(), answers.end()) {}

  void Write(std::string_view text) override { output_ += text; }
  void ClearScreen() override { output_ += '\f'; }
  ReadStatus ReadLine(std::string* line) override;
  void WaitForKey() override { ++keys_waited_; }
  std::string Print(std::string_view job) override;

  void Answer(std::string answer) { answers_.push_back(std::move(answer)); }
  // Makes the break key arrive instead of the next answer.
  void BreakAtNextPrompt() { break_next_ = true; }
  // Makes every print job fail with `error` ("" to succeed again).
  void FailPrinting(std::string error) { print_error_ = std::move(error); }

  const std::string& output() const { return output_; }
  // The output split at each clear screen; the text before the first clear is dropped.
  std::vector<std::string> Screens() const;
  // The text of the last screen.
  std::string LastScreen() const;
  // Every line sent to the printer, without CR LF, in order.
  const std::vector<std::string>& printed() const { return printed_; }
  size_t print_jobs() const { return print_jobs_; }
  size_t answers_left() const { return answers_.size(); }
  int keys_waited() const { return keys_waited_; }

 private:
  std::deque<std::string> answers_;
  std::string output_;
  std::vector<std::string> printed_;
  std::string print_error_;
  size_t print_jobs_ = 0;
  int keys_waited_ = 0;
  bool break_next_ = false;
};

// Splits text at form feeds, dropping what stands before the first one.
std::vector<std::string> SplitScreens(const std::string& output);

// The pieces of `text` between `separator`s: a last piece without one counts too, an
// empty end does not.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

// Splits a screen into its lines (a last line without '\n' counts too).
std::vector<std::string> SplitLines(const std::string& screen);

// Joins lines with '\n' after each: the expected text of a screen.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace kesta

#endif  // KESTA_TESTS_FAKE_IO_H_
