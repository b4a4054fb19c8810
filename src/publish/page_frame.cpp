#include "publish/page_frame.h"

#include <cstdio>

#include "output/html_escape.h"

namespace pontaro {
namespace {

// One column of large type at 360 px; wide tables scroll sideways under a fixed first
// column. !important beats the report writer's own fonts on its tables.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;font-size:18px;margin:8px;background:#fff;color:#000}"
    "nav a{display:inline-block;margin:0 12px 8px 0}"
    "table{display:block;overflow-x:auto;border-collapse:collapse;"
    "font-size:16px!important;font-family:sans-serif!important}"
    "td,th{padding:4px 6px;border-bottom:1px solid #ccc;white-space:nowrap}"
    "tr>:first-child{position:sticky;left:0;background:#fff}"
    "#updated{color:#555}";

// Fetches the part again on each message; falls back to a 10 s poll when the browser
// lacks EventSource or the server turns the stream away.
constexpr std::string_view kScript =
    "(function(){var part=document.body.dataset.part;"
    "function load(){fetch(part,{cache:'no-store'}).then(function(r){return r.ok?r.text():null})"
    ".then(function(t){if(t!==null)document.getElementById('results').innerHTML=t})"
    ".catch(function(){})}"
    "function poll(){setInterval(load,10000)}"
    "if(!window.EventSource){poll();return}"
    "var s=new EventSource('/events');s.onmessage=load;"
    "s.onerror=function(){if(s.readyState===2)poll()}})();";

}  // namespace

std::string PartPath(const PageRoute& route) {
  return std::string("/part") + route.path;
}

std::string PagePart(const LocalDateTime& updated, std::string_view body) {
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", updated.hour, updated.minute, updated.second);
  return std::string("<p id=updated>Updated ") + time + "</p>\n" + std::string(body);
}

std::string FramePage(const PageRoute& route, std::string_view event_name, std::string_view part) {
  std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\">"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>";
  page += EscapeHtml(event_name);
  page += " - ";
  page += route.title;
  page += "</title><style>";
  page += kStyle;
  page += "</style></head><body data-part=\"" + PartPath(route) + "\"><h1>";
  page += EscapeHtml(event_name);
  page += "</h1><nav>";
  for (const PageRoute& other : ResultsRoutes()) {
    page += std::string("<a href=\"") + other.path + "\">" + other.title + "</a>";
  }
  page += "</nav><h2>";
  page += route.title;
  page += "</h2><main id=results>\n";
  page += part;
  page += "</main><script>";
  page += kScript;
  page += "</script></body></html>\n";
  return page;
}

}  // namespace pontaro
