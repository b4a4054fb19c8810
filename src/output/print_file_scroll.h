#pragma once

#include <string>

namespace pontaro {

// What the scrolling display shows of a page: a self-scrolling page carries its report in
// the script ("var pages = ['...']", with "var linelens = [n]"), which a view without
// scripting cannot run; any other page is shown as it is.
struct ScrollContent {
  std::string html;
  int line_length = 0;  // characters of the widest line; 0 when the page does not say
};
ScrollContent ScrollPageContent(const std::string& page);

}  // namespace pontaro
