/*
 * Turns a finished text report into a self-scrolling HTML page. WriteJavaScript reads the report
 * file and picks the output folder from the stored scroll-folder setting. It writes ScrollPage's
 * result to ScrollFile.htm and copies that file over the report. ScrollPage embeds the report as
 * one escaped JavaScript string inside a pre block and sets the font size from the widest line
 * through PageWidth. The script then scrolls down, scrolls back to the top, and reloads the window
 * after the last page.
 */
#include "output/scroll_page.h"

#include <fstream>

#include "base/file_helpers.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "output/html_escape.h"
#include "output/print_file_settings.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace {

constexpr std::string_view kEol = "\r\n";

// An empty stored value means no folder has been chosen, so the reports folder is used.
constexpr StoredSetting kScrollFolder{"KVR", "Bridgemate", "ScrollFolder", ""};

// The page width: a line counts with its full length, but only when its trimmed length
// beats the width so far.
std::size_t PageWidth(const std::string& report) {
  std::size_t width = 0;
  std::size_t start = 0;
  while (start < report.size()) {
    // Lines are split on "\n" and a trailing "\r" is dropped, so CRLF and LF reports measure
    // alike.
    std::size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A 9-character line "  Ranks  " trims to 5. If 5 beats the width so far, the width becomes 9,
    // blanks included.
    if (Trim(line).size() > width) width = line.size();
    start = end + 1;
  }
  return width;
}

// The report as one single-quoted script text, put between tags by the page. Its text may
// come from data, so it is escaped for HTML first; with no "<" left, nothing in it can
// close the script block. Then backslashes, quotes and line ends are escaped for the string.
std::string ScriptText(const std::string& report) {
  std::string text;
  for (const char c : EscapeHtml(report, HtmlQuotes::Kept)) {
    // Carriage returns are dropped, so each CRLF becomes a single "\n" escape in the string.
    if (c == '\r') continue;
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\'' || c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else {
      text += c;
    }
  }
  return text;
}

// Sets colour, font size and frame sizes for the first page. The font size is the body width
// divided by that page's line length, times 1.6 pixels. startscroll then runs after nWaitS
// milliseconds.
constexpr const char* kFunctionsHead = R"js(function beginscroll() {
  var frame = document.getElementById("Frame");
  var frame1 = document.getElementById("Frame1");
  document.body.style.backgroundColor = colour[0];
  document.body.style.fontSize = Math.round(document.body.clientWidth / linelens[0] * 1.6) + "px";
  frame.style.height = document.body.clientHeight + "px";
  frame.style.width = (document.body.clientWidth - 2) + "px";
  frame1.style.height = document.body.clientHeight + "px";
  frame1.style.width = (document.body.clientWidth - 2) + "px";
  frame1.style.backgroundColor = colour[0];
  var agent = navigator.userAgent.toLowerCase();
  isIE = (agent.indexOf("msie") != -1 && agent.indexOf("opera") == -1 && agent.indexOf("webtv") == -1) ? 1 : 0;
  frame1.innerHTML = pages[0];
  yHeight = document.body.scrollHeight;
  window.setTimeout("startscroll()", nWaitS);
}
)js";

constexpr const char* kStartScrolling = R"js(function startscroll() {
  window.scrollTo(0, 0);
  yStart = 0;
  yDir = nScroll;
  window.setTimeout("scrolldown()", nWaitS);
}
)js";

// The still variant leaves startscroll empty, so the page never moves; only the Refresh meta tag
// written by ScrollPage renews it.
constexpr const char* kStartStill = R"js(function startscroll() {
}
)js";

// scrolldown moves yPosition by yDir every nSpeed milliseconds. When the offset stops changing at
// the bottom, it waits nWaitE and then steps back up 1000 pixels at a time. Once at the top it
// calls endscroll, which shows the next page, or reloads the window after the last one.
constexpr const char* kFunctionsTail = R"js(function scrolldown() {
  var offset = (window.pageYOffset !== undefined) ? window.pageYOffset : document.body.scrollTop;
  if (yStart == 1 && offset == YTop) {
    if (YTop > 0 && yPosition > 0) {
      yDir = -nScrollup;
      YTop = 1;
      window.setTimeout("scrolldown()", nWaitE);
    } else {
      yPosition = 0;
      window.scrollTo(0, 0);
      window.setTimeout("endscroll()", 1);
    }
  } else {
    yStart = 1;
    yPosition += yDir;
    window.scrollTo(0, yPosition);
    YTop = offset;
    window.setTimeout("scrolldown()", nSpeed);
  }
}
function endscroll() {
  var frame = document.getElementById("Frame");
  var frame1 = document.getElementById("Frame1");
  var next = "startscroll()";
  page_curr++;
  if (isIE) frame.filters[0].apply();
  if (page_curr < pages.length) {
    frame1.innerHTML = pages[page_curr];
  } else {
    page_curr = 0;
    frame1.innerHTML = pages[0];
    next = "winreload()";
  }
  if (isIE) frame.filters[0].play();
  document.body.style.fontSize = Math.round(document.body.clientWidth / linelens[page_curr] * 1.6) + "px";
  document.body.style.backgroundColor = colour[page_curr];
  frame1.style.backgroundColor = colour[page_curr];
  window.setTimeout(next, nWaitS);
}
function winreload() {
  window.location.reload();
}
)js";

}  // namespace

ScrollSettings LoadScrollSettings(SettingsStore& settings) {
  const PrinterSettings printer = LoadPrinterSettings(settings);
  // Speed, lines and wait are taken straight from the printer settings.
  ScrollSettings scroll{printer.scroll_speed, printer.scroll_lines, printer.scroll_wait};
  // Until the scorer picks a delay the page waits its own 1.5 s, not the 2 s the
  // settings screen offers.
  if (!ScrollWaitChosen(settings)) scroll.wait = ScrollSettings{}.wait;
  return scroll;
}

std::string ScrollPage(const std::string& report, const ScrollSettings& settings, bool scrolling) {
  const std::string nl(kEol);
  // The wait is stored in tenths of a second, and the script needs milliseconds: 15 gives "1500".
  const std::string wait = std::to_string(settings.wait * 100);
  std::string page;
  page += "<SCRIPT Language=\"JavaScript\">" + nl;
  page += "var colour = ['#FFFFFF'];" + nl;
  // One more than the widest line, so the font is sized for a width one character wider than the
  // text.
  page += "var linelens = [" + std::to_string(PageWidth(report) + 1) + "];" + nl;
  page += "var nSpeed = " + std::to_string(settings.speed) + ";" + nl;
  page += "var nScroll = " + std::to_string(settings.lines) + ";" + nl;
  page += "var nWaitS = " + wait + ";" + nl;
  // The same pause is used before scrolling starts and before scrolling back up.
  page += "var nWaitE = " + wait + ";" + nl;
  page += "var nScrollup = 1000;" + nl;
  // The script's state variables start at zero and are set by its functions.
  for (const char* name : {"yPosition", "yDir", "YTop", "yStart", "page_curr", "isIE", "yHeight"}) {
    page += std::string("var ") + name + " = 0;" + nl;
  }
  // The whole report is the one entry in the pages array; ScriptText's escaping keeps it inside
  // the single-quoted string.
  page += "var pages = ['<pre><b><font color=\"black\">" + ScriptText(report) +
          "</font></b></pre>'];" + nl;
  page += kFunctionsHead;
  page += scrolling ? kStartScrolling : kStartStill;
  page += kFunctionsTail;
  page += "</SCRIPT>" + nl + "<HTML>" + nl;
  // A still page reloads every 25 seconds, so a rewritten report shows up within that time.
  if (!scrolling) page += "<meta http-equiv=\"Refresh\" content=\"25\" /> " + nl;
  page += "<BODY onLoad=\"beginscroll()\">" + nl;
  page +=
      "<div id=\"Frame\" style=\"position:absolute; left:0px; top:0px; width:200px; "
      "height:200px; filter:revealTrans(Duration=1,Transition=12)\">" +
      nl;
  page +=
      "<div id=\"Frame1\" style=\"position:absolute; left:0px; top:0px; width:200px; "
      "height:200px\" align=\"left\">" +
      nl;
  page += "<b><font  color=\"black\">" + nl;
  // Visible only until beginscroll replaces Frame1's content with the report page.
  page += "<PRE id=\"Frame1x\"> Error Loading Text" + nl;
  page += "</PRE>" + nl + "</font> </b>" + nl + "</div>" + nl + "</div>" + nl + "</html>" + nl;
  return page;
}

bool WriteJavaScript(Program& program, const std::filesystem::path& report_file, bool scrolling) {
  return ErrorTrap(program.dialogs, {"WriteJavaScript", OwnerKind::Module, "modJava"}, [&] {
    // Read in binary so line ends arrive as written; ScriptText later drops the carriage returns.
    std::ifstream in(report_file, std::ios::binary);
    if (!in) {
      throw ProgramError(kErrorFileNotFound, "File not found: " + report_file.string());
    }
    const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();

    std::filesystem::path folder = program.paths.reports_folder;
    const std::string setting = ReadSetting(program.settings, kScrollFolder);
    if (!Trim(setting).empty()) {
      if (FolderExists(setting)) {
        folder = setting;
      } else {
        // The vanished folder is cleared from the settings, so the message shows once and later
        // runs use the reports folder.
        WriteSetting(program.settings, kScrollFolder, "");
        program.dialogs.Message(
            "Designated ScrollFile Location no longer exists\rRestored to default");
      }
    }

    const std::filesystem::path page_file = folder / "ScrollFile.htm";
    const std::string page = ScrollPage(report, LoadScrollSettings(program.settings), scrolling);
    std::ofstream out(page_file, std::ios::binary | std::ios::trunc);
    out.write(page.data(), static_cast<std::streamsize>(page.size()));
    out.close();
    // Checked after close, so a failed flush is caught as well as a failed open or write.
    if (!out) {
      throw ProgramError(kErrorFileAccess, "Path/File access error: " + page_file.string());
    }
    std::error_code error;
    // If the report is ScrollFile.htm itself, the page has already replaced it and no copy is
    // needed. The error-code form returns false instead of throwing when a path is missing, and
    // the code is cleared before reuse.
    if (std::filesystem::equivalent(page_file, report_file, error)) return;
    error.clear();
    std::filesystem::copy_file(page_file, report_file,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      throw ProgramError(kErrorFileAccess, "Path/File access error: " + report_file.string());
    }
  });
}

}  // namespace pontaro
