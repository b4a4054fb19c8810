/*
 * Turns data text into HTML-safe text by replacing the special characters with references. For
 * example, `Tom & "Jo"` becomes `Tom &amp; &quot;Jo&quot;` when quotes are escaped, and `Tom &amp;
 * "Jo"` when they are kept.
 */
#include "output/html_escape.h"

namespace pontaro {

std::string EscapeHtml(std::string_view text, HtmlQuotes quotes) {
  const bool escape_quotes = quotes == HtmlQuotes::Escaped;
  std::string escaped;
  // Reserves the input size, since the output is never shorter than the input.
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += escape_quotes ? "&quot;" : "\"";
        break;
      case '\'':
        escaped += escape_quotes ? "&#39;" : "'";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace pontaro
