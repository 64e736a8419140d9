#ifndef KESTA_TESTS_FAULT_SUPPORT_H_
#define KESTA_TESTS_FAULT_SUPPORT_H_

// Helpers of the fault tests: the programs installed where an unprivileged user can run
// them, files handed to that user, a small file system to fill up, and the stored files
// of both programs written and read back as the programs keep them.
#include <sys/types.h>
#include <unistd.h>

#include <string>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "tests/e2e_harness.h"

namespace kesta::faults {

// The unprivileged user the permission tests run the programs as.
inline constexpr int kNobody = 65534;

// What a fatal error shows: its text alone on a line, then the key wait.
inline std::string FatalScreen(const std::string& text) {
  return text + "\nHit any key to return to system\n";
}

// The programs of the tree under test copied into a directory everyone can read, so an
// unprivileged user can run them whatever the permissions of the build tree. The two
// programs lie side by side there, so each finds the other beside itself.
class Installed {
 public:
  static const Installed& Get();
  const std::string& driver() const { return driver_; }
  const std::string& main() const { return main_; }
  const std::string& module() const { return module_; }

 private:
  Installed();
  std::string Copy(const std::string& program);

  e2e::WorkDir dir_;
  std::string driver_;
  std::string main_;
  std::string module_;
};

// Gives file `name` of `dir` to `uid` with permission bits `mode`.
void GiveTo(const e2e::WorkDir& dir, const std::string& name, uid_t uid, mode_t mode);

// The permission bits of `path`.
mode_t ModeOf(const std::string& path);

// A small tmpfs mounted on a directory; unmounted at the end.
class SmallDisk {
 public:
  SmallDisk(const std::string& path, const char* options);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }

  // Fills the file system up to its last byte (with the file FILLER), then leaves
  // `room` bytes of it free.
  void Fill(size_t room = 0) const;
  // Makes it read-only.
  bool RemountReadOnly() const;

 private:
  std::string path_;
  bool mounted_ = false;
  std::string error_;
};

#define KESTA_NEEDS_ROOT()                                                               \
  if (::geteuid() != 0) {                                                                \
    GTEST_SKIP() << "needs root: the test changes users and mounts a small file system"; \
  }

// The four files of `set` holding `data`.
void StoreData(const e2e::WorkDir& dir, module::FileSet set, const module::AnalysisData& data);
module::AnalysisData StoredData(const e2e::WorkDir& dir, module::FileSet set);

// A small saved analysis, the same in both situations: a desired income of 2,500 a
// month, 500 of personal insurance, 8 % return and a 25 % tax bracket.
module::AnalysisData SmallAnalysis();

}  // namespace kesta::faults

#endif  // KESTA_TESTS_FAULT_SUPPORT_H_
