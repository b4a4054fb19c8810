/*
 * Tests TextToPdf, which turns a text report into a PDF of Courier text pages. The checks cover
 * the object layout, that cross-reference offsets and stream lengths match the written bytes,
 * paging, font shrinking for wide lines, per-line font sizes, and failure on a missing source. The
 * Pdf fixture writes the source into a temporary folder, converts it and reads the target back,
 * with dialogs collected by a scripted dialog object.
 */
#include "output/text_to_pdf.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

std::string Lines(int count) {
  std::string text;
  // Writes lines numbered from 1, each ending in CRLF.
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class Pdf : public ::testing::Test {
 protected:
  // Fails the test if the conversion reports failure, but still returns whatever bytes the target
  // holds.
  std::string Convert(const std::string& text, PdfOptions options = {}) {
    WriteFileBytes(source(), text);
    EXPECT_TRUE(TextToPdf(source(), target(), options, dialogs_));
    return ReadFileBytes(target());
  }
  std::filesystem::path source() const { return folder_.path() / "Ranks1.txt"; }
  std::filesystem::path target() const { return folder_.path() / "Ranks1.pdf"; }

  testing::TempFolder folder_;
  ScriptedDialogs dialogs_;
};

// Every cross-reference entry points at its object, and startxref at the table.
void ExpectOffsetsMeasured(const std::string& pdf) {
  // Takes the last startxref. The number follows its 11-byte marker.
  const std::size_t startxref = pdf.rfind("startxref\r\n");
  ASSERT_NE(startxref, std::string::npos);
  const std::size_t xref = std::stoul(pdf.substr(startxref + 11));
  ASSERT_EQ(pdf.compare(xref, 6, "xref\r\n"), 0);
  // The count follows "xref\r\n" (6 bytes) and the first object number "0 " (2 bytes).
  const std::size_t count = std::stoul(pdf.substr(xref + 8));
  std::size_t entry = pdf.find("0000000000 65535 f\r\n", xref);
  ASSERT_NE(entry, std::string::npos);
  // Each entry is 20 bytes: a 10-digit offset followed by " 00000 n\r\n". Entry 0 is the free
  // entry, so checking starts at 1.
  for (std::size_t n = 1; n < count; ++n) {
    entry += 20;
    ASSERT_EQ(pdf.compare(entry + 10, 10, " 00000 n\r\n"), 0) << n;
    const std::size_t offset = std::stoul(pdf.substr(entry, 10));
    const std::string head = std::to_string(n) + " 0 obj\r\n";
    EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << "object " << n;
  }
  // The trailer's Size must equal the entry count, with the catalog at object 2 and the info
  // object at object 1.
  EXPECT_NE(pdf.find("<< /Size " + std::to_string(count) + " /Root 2 0 R /Info 1 0 R >>"),
            std::string::npos);
}

// Each content stream's length object holds the stream's byte length.
void ExpectStreamLengths(const std::string& pdf) {
  // Matches a stream whose length is an indirect reference. Group 2 is the number of the length
  // object.
  const std::regex stream_re(R"((\d+) 0 obj\r\n<< /Length (\d+) 0 R >>\r\nstream\r\n)");
  int streams = 0;
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), stream_re);
       it != std::sregex_iterator(); ++it, ++streams) {
    const std::size_t start = static_cast<std::size_t>(it->position(0) + it->length(0));
    // The length runs from just after "stream\r\n" to just before "\r\nendstream".
    const std::size_t end = pdf.find("\r\nendstream", start);
    const std::string length_obj = (*it)[2].str() + " 0 obj\r\n";
    const std::size_t at = pdf.find(length_obj);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(std::stoul(pdf.substr(at + length_obj.size())), end - start);
  }
  // Ensures the regex matched at least once, so the loop checked something.
  EXPECT_GT(streams, 0);
}

TEST_F(Pdf, LayoutWithMeasuredOffsets) {
  // Parentheses and the backslash must be escaped inside the PDF string as \(, \) and \\.
  const std::string pdf = Convert("Hilltop (Spring) a\\b\r\nsecond\r\n");
  EXPECT_EQ(pdf.substr(0, 18), "%PDF-1.2 \r\n%\xD3\xD3\xD3\xD3\r\n");
  EXPECT_NE(pdf.find("4 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /F1 /Encoding 5 0 R "
                     "/BaseFont /Courier >>\r\nendobj\r\n"),
            std::string::npos);
  EXPECT_NE(pdf.find("5 0 obj\r\n<< /Type /Encoding /BaseEncoding /WinAnsiEncoding >>"),
            std::string::npos);
  EXPECT_NE(pdf.find("6 0 obj\r\n<< /Font << /F1 4 0 R >> /ProcSet [ /PDF /Text ] >>"),
            std::string::npos);
  EXPECT_NE(pdf.find("7 0 obj\r\n<< /Type /Page /Parent 3 0 R /Resources 6 0 R /Contents 8 0 R "
                     ">>\r\nendobj\r\n"),
            std::string::npos);
  // The page is 595 by 842 points. Text starts at 50, 802 with a leading of 12, and T* moves down
  // one line before each Tj.
  EXPECT_NE(pdf.find("stream\r\nBT\r\n/F1 10 Tf\r\n1 0 0 1 50 802 Tm\r\n12 TL\r\n"
                     "T* (Hilltop \\(Spring\\) a\\\\b) Tj\r\nT* (second) Tj\r\nET\r\nendstream"),
            std::string::npos);
  EXPECT_NE(pdf.find("2 0 obj\r\n<< /Type /Catalog /Pages 3 0 R /PageLayout /OneColumn >>"),
            std::string::npos);
  EXPECT_NE(pdf.find("3 0 obj\r\n<< /Type /Pages /Count 1 /MediaBox [ 0 0 595 842 ] /Kids [ 7 0 "
                     "R ] >>"),
            std::string::npos);
  EXPECT_TRUE(pdf.ends_with("%%EOF\r\n"));
  ExpectOffsetsMeasured(pdf);
  ExpectStreamLengths(pdf);
}

TEST_F(Pdf, PagesOfSixtyLines) {
  // A full last page still gets a page after it, empty.
  const std::string sixty = Convert(Lines(60));
  EXPECT_NE(sixty.find("/Count 2 /MediaBox [ 0 0 595 842 ] /Kids [ 7 0 R 10 0 R ]"),
            std::string::npos);
  EXPECT_NE(sixty.find("T* (line 60) Tj\r\nET"), std::string::npos);
  EXPECT_NE(sixty.find("12 TL\r\nET"), std::string::npos);
  ExpectOffsetsMeasured(sixty);
  ExpectStreamLengths(sixty);

  PdfOptions options;
  options.font_size = 8;
  options.width = 8;
  const std::string padded = Convert(Lines(61), options);
  EXPECT_NE(padded.find("/Count 2 "), std::string::npos);
  EXPECT_NE(padded.find("/F1 8 Tf"), std::string::npos);
  EXPECT_NE(padded.find("12 TL\r\nT* (line 61 ) Tj\r\nET"), std::string::npos);
  ExpectOffsetsMeasured(padded);
}

// Eight table cards side by side are 117 characters wide: at 10 points the last card
// ran off the right edge of the page.
TEST_F(Pdf, WideLinesGetASmallerFontThatKeepsThemOnThePage) {
  // Courier is 0.6 em per character, and the usable width is 495 points. At 10 points, 82
  // characters take 492 points and fit, while 83 take 498 points, so the size drops to 9. For 117
  // characters, 495 / (117 × 0.6) is about 7.05, giving size 7.
  const struct {
    std::size_t width;
    int expected_size;
  } cases[] = {{82, 10}, {83, 9}, {117, 7}};
  for (const auto& row : cases) {
    const std::string pdf = Convert("short\r\n" + std::string(row.width, 'x') + "\r\n");
    EXPECT_NE(pdf.find("/F1 " + std::to_string(row.expected_size) + " Tf"), std::string::npos)
        << row.width << " characters";
  }
}

// Lines sized in turn down each page: the size changes where the turn changes it, starts
// again on every page, and shrinks alike when the widest line would run off the page.
TEST_F(Pdf, LinesTakeTheirSizesInTurnOnEveryPage) {
  // Four lines per page. The sizes 12, 12, 6 are taken in turn from the first line of each page. A
  // size change writes Tf and TL together with two decimals.
  PdfOptions options;
  options.lines_per_page = 4;
  options.font_size = 12;
  options.line_sizes = {12, 12, 6};
  const std::string big = "/F1 12.00 Tf 12.00 TL\r\n";
  const std::string small = "/F1 6.00 Tf 6.00 TL\r\n";
  const std::string pdf = Convert(Lines(5), options);
  EXPECT_NE(pdf.find("Tm\r\n" + big + "T* (line 1) Tj\r\nT* (line 2) Tj\r\n" + small +
                     "T* (line 3) Tj\r\n" + big + "T* (line 4) Tj\r\nET"),
            std::string::npos)
      << pdf;
  EXPECT_NE(pdf.find("Tm\r\n" + big + "T* (line 5) Tj\r\nET"), std::string::npos) << pdf;

  // 110 characters at 6 points fit; 90 at 12 points (648 points) do not: 495/648 of each.
  const std::string wide =
      Convert("x\r\n" + std::string(90, 'x') + "\r\n" + std::string(110, 'y') + "\r\n", options);
  // The scale is 495/648, set by the 90-character line at 12 points. It is applied to every size:
  // 12 becomes 9.17 and 6 becomes 4.58.
  EXPECT_NE(wide.find("/F1 9.17 Tf 9.17 TL\r\nT* (x) Tj"), std::string::npos) << wide;
  EXPECT_NE(wide.find("/F1 4.58 Tf 4.58 TL\r\nT* (yyy"), std::string::npos) << wide;
}

TEST_F(Pdf, MissingSourceWritesNothing) {
  // A missing source returns false, shows one message with the path, and creates no target.
  EXPECT_FALSE(TextToPdf(source(), target(), {}, dialogs_));
  EXPECT_EQ(dialogs_.Shown(), std::vector<std::string>{source().string() + " File does not exist"});
  EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST(PdfName, LastThreeCharactersReplaced) {
  EXPECT_EQ(PdfNameFor("/r/Ranks12.txt"), "/r/Ranks12.pdf");
  // The last three characters are replaced by "pdf" whatever the extension length, so ".text"
  // becomes ".tpdf".
  EXPECT_EQ(PdfNameFor("/r/Notes.text"), "/r/Notes.tpdf");
}

}  // namespace
}  // namespace pontaro
