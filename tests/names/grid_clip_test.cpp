// Grid cells to and from clipboard text.
#include <gtest/gtest.h>

#include "names/grid_clip.h"

namespace pontaro {
namespace {

TEST(GridClip, TextRoundTripsAndForeignLineEndsAreAccepted) {
  const CellBlock block{{"Ann Able", "", "Bob Baker"}, {"", "Cara Cole", ""}};
  EXPECT_EQ(ClipText(block), "Ann Able\t\tBob Baker\r\tCara Cole\t");
  EXPECT_EQ(ClipCells(ClipText(block)), block);
  const struct {
    const char* text;
    CellBlock cells;
  } cases[] = {
      {"a\tb\r\n", {{"a", "b"}}},      // a spreadsheet's row end
      {"a\r\nb\r\n", {{"a"}, {"b"}}},  // two rows
      {"", {}},                        // nothing to paste
      {"\t", {{"", ""}}},              // two empty cells
  };
  for (const auto& c : cases) EXPECT_EQ(ClipCells(c.text), c.cells) << c.text;
}

}  // namespace
}  // namespace pontaro
