#pragma once

#include <string>
#include <string_view>

namespace pontaro {

// Whether quotes are escaped too: needed wherever a text could meet an attribute; text
// that only ever stands between tags may keep them.
enum class HtmlQuotes { Escaped, Kept };

// A text from data as HTML shows it literally: & < > (and " ' unless kept) become
// character references, so a name never turns into markup. Other bytes stay as they are.
std::string EscapeHtml(std::string_view text, HtmlQuotes quotes = HtmlQuotes::Escaped);

}  // namespace pontaro
