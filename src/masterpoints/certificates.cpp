/*
 * Lays out masterpoint certificates as text lines, two per row side by side. WriteMasterPoints
 * walks each awarded team's players in pairs and asks Certificate for each player's lines,
 * numbering them consecutively. It joins each pair at a fixed column and, for the printer, marks a
 * page break every 72 lines. CertificatePrintFont gives the line heights that printed layout
 * relies on.
 */
#include "masterpoints/certificates.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "output/pagination.h"

namespace pontaro {
namespace {

// Column where the right-hand certificate starts. The wider column holds the printer's notice
// lines, which run past column 39.
constexpr std::size_t kRightColumn = 39;
constexpr std::size_t kRightColumnLong = 78;
// Six rows of twelve-line certificates.
constexpr std::size_t kPrinterPageLines = 72;

struct Union {
  const char* heading;
  const char* short_name;
  std::string office;
};

// Any other country, empty included, gets the TAV heading and office.
Union UnionOf(const std::string& country, const MPOffices& offices) {
  if (country == "Wales") return {"WELSH BRIDGE UNION MPs", "WBU", "    " + offices.wales};
  if (country == "Scotland") return {"SCOTTISH BRIDGE UNION MPs", "SBU", " " + offices.scotland};
  if (country == "Ireland") return {"IRISH BRIDGE UNION MPs", "Irish BU", "    " + offices.ireland};
  return {"TAVIAN BRIDGE UNION MPs", "TAV", "  " + offices.tav};
}

// Pads on the left to width; longer text is returned whole.
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// One certificate's lines; `long_from` is where the lines of the printer's text begin.
std::vector<std::string> Certificate(const EventRecord& event, const TeamAwards& awards,
                                     const std::string& name, const CertificateRun& run, int number,
                                     std::size_t& long_from) {
  const Union nbo = UnionOf(event.Country, run.offices);
  char numbered[16];
  // Six digits, zero-padded: 42 becomes 000042.
  std::snprintf(numbered, sizeof numbered, "%06d", number);
  std::string club = event.ClubName;
  // Pads or cuts the club name to exactly 30 characters.
  club.resize(30, ' ');
  std::vector<std::string> lines = {std::string(34, '_'),
                                    Right(nbo.heading, 26) + run.prefix + numbered, club, name};
  std::vector<std::string> points;
  if (awards.green > 0) {
    char green[16];
    std::snprintf(green, sizeof green, "%.2f", static_cast<double>(awards.green));
    points.push_back("Green Points " + Right(green, 5));
  }
  if (awards.local > 0) points.push_back("Local Points " + Right(std::to_string(awards.local), 5));
  // The printer counts its small print by twelve-line rows, so a printed certificate
  // keeps to twelve lines: both awards share one.
  if (run.printer && points.size() == 2) points = {points[0] + " " + points[1]};
  lines.insert(lines.end(), points.begin(), points.end());
  lines.push_back(Right(Trim(event.EventDate), 10));
  long_from = lines.size();
  if (run.printer) {
    lines.insert(lines.end(),
                 {"This certificate is valid for 3 years from the date of issue.",
                  "It should be submitted for registration within that period to", nbo.office,
                  std::string("Provided you are an individual member of the ") + nbo.short_name +
                      ",these points will",
                  "be entered on your record and you may attain ranks of Master Player."});
  } else {
    lines.push_back("Valid for THREE years only");
  }
  lines.push_back(std::string(34, '_'));
  return lines;
}

}  // namespace

PrintFont CertificatePrintFont() {
  PrintFont font{"Courier New", 12, 1};
  // One height per line of a printed certificate: six head lines, then the five notice lines at
  // half height, then the closing rule.
  font.line_sizes = {12, 12, 12, 12, 12, 12, 6, 6, 6, 6, 6, 12};
  return font;
}

Certificates WriteMasterPoints(const EventRecord& event, const DCAwards& awards,
                               const CertificateRun& run) {
  Certificates out;
  out.next_number = run.first_number;
  for (const DCTeam& team : awards.teams) {
    // Teams with neither green nor local points get no certificates.
    if (team.awards.green <= 0 && team.awards.local <= 0) continue;
    std::vector<const DCPlayer*> certified;
    for (const DCPlayer& player : team.players) {
      // Blank names, and players with an NBO number in a non-TAV run, become null so pairing still
      // goes by position.
      const bool skipped =
          Trim(player.name).empty() || (run.non_tav && !Trim(player.nbo_number).empty());
      certified.push_back(skipped ? nullptr : &player);
    }
    // Players 1-2, 3-4 and so on share a row. If one of a pair is skipped, the other prints alone
    // on the left.
    for (std::size_t pair = 0; pair < certified.size(); pair += 2) {
      std::vector<const DCPlayer*> side;
      for (std::size_t k = pair; k < pair + 2 && k < certified.size(); ++k) {
        if (certified[k] != nullptr) side.push_back(certified[k]);
      }
      if (side.empty()) continue;
      std::size_t long_from = 0;
      // Both calls set long_from; the pair shares the team's awards and the run, so both calls
      // give the same value.
      std::vector<std::string> left =
          Certificate(event, team.awards, side[0]->name, run, out.next_number++, long_from);
      ++out.count;
      if (side.size() == 2) {
        const std::vector<std::string> right =
            Certificate(event, team.awards, side[1]->name, run, out.next_number++, long_from);
        ++out.count;
        // Padding only: each left line is widened to the column, never cut.
        left.resize(std::max(left.size(), right.size()));
        for (std::size_t i = 0; i < right.size(); ++i) {
          // On the printer, notice lines use the wide column, and the closing rule, the last line,
          // uses column 39.
          const std::size_t column = run.printer && i >= long_from && i + 1 < right.size()
                                         ? kRightColumnLong
                                         : kRightColumn;
          left[i].resize(std::max(left[i].size(), column), ' ');
          left[i] += right[i];
        }
      }
      out.lines.insert(out.lines.end(), left.begin(), left.end());
    }
  }
  if (run.printer) {
    // Six rows of certificates to a sheet.
    std::vector<std::string> paged;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
      // A break candidate goes before every 72nd line, that is after six rows of pairs.
      if (i > 0 && i % kPrinterPageLines == 0) paged.push_back(BreakCandidateLine());
      paged.push_back(out.lines[i]);
    }
    out.lines = std::move(paged);
  }
  return out;
}

}  // namespace pontaro
