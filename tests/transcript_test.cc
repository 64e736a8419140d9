// Whole sessions against their recorded transcripts: every screen, every printed page and
// every stored file, byte for byte. Each folder under tests/transcripts holds the answers
// of one session (answers.txt), what the screen showed (screen.txt) and the working
// directory it left behind (files/, the printer file PRINTER.TXT among them).
//
// A change that means to alter what a session shows, prints or stores re-records them:
//   KESTA_RECORD_TRANSCRIPTS=1 build/kesta_tests --gtest_filter='*TranscriptTest.*'
// and the difference shows in the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"
#include "tests/fake_io.h"

namespace kesta::e2e {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The line of `text` around `offset`, with bytes other than printable ASCII as \xNN.
std::string LineAt(const std::string& text, size_t offset) {
  if (offset >= text.size()) return "(the end)";
  size_t begin = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
  begin = begin == std::string::npos ? 0 : begin + 1;
  size_t end = text.find('\n', offset);
  std::string shown;
  for (char c : text.substr(begin, end == std::string::npos ? end : end - begin)) {
    if (c >= ' ' && c <= '~') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      shown += escaped;
    }
  }
  return shown;
}

// Where two outputs part: the byte, its line and both versions of that line, instead of
// two whole transcripts.
std::string FirstDifference(const std::string& recorded, const std::string& now) {
  size_t offset = 0;
  while (offset < recorded.size() && offset < now.size() && recorded[offset] == now[offset]) {
    ++offset;
  }
  size_t line = 1 + std::count(recorded.begin(), recorded.begin() + offset, '\n');
  return "byte " + std::to_string(offset) + ", line " + std::to_string(line) +
         "\n  recorded: " + LineAt(recorded, offset) + "\n  now:      " + LineAt(now, offset);
}

// Compares one output with its recording, or records it.
void Check(const fs::path& recording, const std::string& now) {
  if (std::getenv("KESTA_RECORD_TRANSCRIPTS") != nullptr) {
    fs::create_directories(recording.parent_path());
    WriteText(recording, now);
    return;
  }
  ASSERT_TRUE(fs::exists(recording)) << recording << " is not recorded";
  std::string recorded = ReadText(recording);
  EXPECT_TRUE(recorded == now) << recording << " differs at " << FirstDifference(recorded, now);
}

std::vector<std::string> RecordedFiles(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class TranscriptTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Runs the recorded session with its answers in a file or through a pipe, and compares
  // all it left behind with the recording.
  void CheckSession(bool through_pipe) {
    fs::path folder = fs::path(KESTA_TRANSCRIPTS) / GetParam();
    std::vector<std::string> answers = SplitLines(ReadText(folder / "answers.txt"));
    ASSERT_FALSE(answers.empty()) << folder;
    WorkDir dir;
    RunOptions options;
    options.input_through_pipe = through_pipe;
    RunResult result = e2e::Run(MainProgram(), dir, answers, options);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.errors, "");
    Check(folder / "screen.txt", result.output);
    fs::path files = folder / "files";
    if (std::getenv("KESTA_RECORD_TRANSCRIPTS") != nullptr) fs::remove_all(files);
    for (const auto& [name, bytes] : dir.Snapshot()) {
      Check(files / name, std::string(bytes.begin(), bytes.end()));
    }
    EXPECT_EQ(dir.Files(), RecordedFiles(files)) << "the files left behind";
  }
};

TEST_P(TranscriptTest, AnswersFromAFile) { CheckSession(/*through_pipe=*/false); }

TEST_P(TranscriptTest, AnswersThroughAPipe) { CheckSession(/*through_pipe=*/true); }

// The regular session enters all data in both modes, prints the illustration, the data
// sheet and the questionnaire, saves and exits; the presentation is the whole automatic
// tour. bench/run times the same two sessions.
INSTANTIATE_TEST_SUITE_P(Sessions, TranscriptTest,
                         ::testing::Values("regular_session", "automatic_presentation"));

}  // namespace
}  // namespace kesta::e2e
