#include "app/supplied_files.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// The supplied files are found wherever the program was put: unpacked in one folder,
// installed under bin/ with its data in share/, or run from the build tree.
TEST(SuppliedFolder, FollowsWhereTheProgramIsInstalled) {
  struct Case {
    const char* name;
    std::vector<const char*> folders;  // made under the root
    const char* expected;              // under the root; empty for the source tree
  };
  const Case cases[] = {
      {"beside", {"bin/data", "share/pontaro-teams"}, "bin/data"},
      {"installed", {"share/pontaro-teams"}, "share/pontaro-teams"},
      {"build tree", {"share/other"}, ""},
  };
  for (const Case& c : cases) {
    testing::TempFolder root;
    fs::create_directories(root.path() / "bin");
    for (const char* folder : c.folders) fs::create_directories(root.path() / folder);
    const fs::path expected =
        *c.expected ? root.path() / c.expected : fs::path(PONTARO_SOURCE_DIR) / "data";
    EXPECT_EQ(SuppliedFolder(root.path() / "bin" / "pontaro"), expected) << c.name;
  }
  EXPECT_EQ(SuppliedFolder({}), fs::path(PONTARO_SOURCE_DIR) / "data");
}

}  // namespace
}  // namespace pontaro
