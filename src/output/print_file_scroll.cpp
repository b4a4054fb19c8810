/*
 * Pulls out the report text that a self-scrolling page carries in its script, for a view that
 * cannot run scripts. ScrollPageContent finds the "var pages = [" array, and QuotedTexts joins
 * every quoted string in it up to the closing bracket. The first number after "var linelens = ["
 * gives the line length. A page without a complete array is returned unchanged, with length 0.
 */
#include "output/print_file_scroll.h"

#include "base/text.h"

namespace pontaro {
namespace {

// The single-quoted script texts from `start` up to the closing "]", unescaped.
std::string QuotedTexts(const std::string& page, std::size_t start, bool& complete) {
  std::string text;
  complete = false;
  // Characters outside quotes, such as commas and spaces, are skipped, and the entries are joined
  // with nothing between them. A "]" inside quotes does not end the array.
  std::size_t i = start;
  while (i < page.size()) {
    const char c = page[i];
    if (c == ']') {
      complete = true;
      return text;
    }
    ++i;
    if (c != '\'') continue;
    while (i < page.size() && page[i] != '\'') {
      if (page[i] == '\\' && i + 1 < page.size()) {
        ++i;
        // "\n" becomes a newline. Any other escaped character is kept as it is, so \' gives a
        // quote.
        text += page[i] == 'n' ? '\n' : page[i];
      } else {
        text += page[i];
      }
      ++i;
    }
    // If a quote is never closed, i runs past the end, and complete stays false.
    ++i;  // the closing quote
  }
  return text;
}

}  // namespace

ScrollContent ScrollPageContent(const std::string& page) {
  constexpr std::string_view kPages = "var pages = [";
  constexpr std::string_view kLengths = "var linelens = [";
  const std::size_t pages = page.find(kPages);
  if (pages == std::string::npos) return {page, 0};
  bool complete = false;
  ScrollContent content;
  content.html = QuotedTexts(page, pages + kPages.size(), complete);
  if (!complete) return {page, 0};
  const std::size_t lengths = page.find(kLengths);
  if (lengths != std::string::npos) {
    const std::size_t from = lengths + kLengths.size();
    const std::size_t end = page.find_first_of(",]", from);
    if (end != std::string::npos) {
      // Only the first entry up to "," or "]" is read. Text that is not a number gives 0.
      content.line_length = ToInt(page.substr(from, end - from)).value_or(0);
    }
  }
  return content;
}

}  // namespace pontaro
