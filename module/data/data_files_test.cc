#include "module/data/data_files.h"

#include <gtest/gtest.h>

#include "module/data/data_test_values.h"
#include "tests/fake_file_system.h"

namespace kesta::module {
namespace {

using data_testing::BitsOf;
using data_testing::Numbered;
using data_testing::SavedValue;
using data_testing::SavedValues;

// Files the module created are empty: every number reads 0, each reserved text ten zero
// bytes, and those are written back as ten zero bytes, not as blanks.
TEST(DataFilesTest, EmptyFilesReadZerosAndWriteThemBack) {
  FakeFileSystem files;
  AnalysisData data = Numbered();
  ReadDataFiles(files, FileSet::kSaved, &data);
  for (const SavedValue& v : SavedValues(data)) EXPECT_EQ(BitsOf(*v.value), 0u) << v.name;
  for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
    EXPECT_EQ(files.files.at(name), Bytes{}) << name;
  }
  WriteDataFiles(files, FileSet::kSaved, data);
  Bytes assumptions = files.files.at("DISD.DAT");
  EXPECT_EQ(assumptions, Bytes(44, 0));
  EXPECT_EQ(files.writes, 1);  // the four files as one set
}

}  // namespace
}  // namespace kesta::module
