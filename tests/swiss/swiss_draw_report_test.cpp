/*
 * Checks that ReportSwissDraw writes one drawn round both as plain text and as an HTML table. The
 * fixture builds five teams, records that teams 3 and 4 met and that team 5 had a bye, and draws
 * with DrawSwissRound. Written renders that same draw as round 2 in the layout asked for. The
 * checks look for each match line with places and VPs, the reason for each swap and for the bye,
 * the cost line, and the ampersand in team 2's name escaped only in HTML.
 */
#include "swiss/swiss_draw_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "swiss/swiss_draw.h"

namespace pontaro {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Five teams after a round: 3 had met 4, 5 had the bye; team 2 has a name to escape.
class SwissDrawReport : public ::testing::Test {
 protected:
  SwissDrawReport() {
    event_.TeamNames(2) = "Smith & Jones";
    std::vector<SwissTeam> teams(5);
    for (int t = 1; t <= 5; ++t) {
      teams[static_cast<std::size_t>(t - 1)].number = t;
      // Gives 18, 16, 14, 12 and 10 VPs to teams 1 to 5, so the places follow the team numbers.
      teams[static_cast<std::size_t>(t - 1)].vps = 20 - 2 * t;
    }
    // The meeting is set on both sides, team 3 against 4 and team 4 against 3, both in round 1.
    // That forces the 3rd v 5th swap expected below.
    teams[2].met[4] = 1;
    teams[3].met[3] = 1;
    // With team 5 already holding a bye, the bye passes up to team 4, the lowest team that has
    // none.
    teams[4].byes = 1;
    draw_ = DrawSwissRound(teams);
  }

  std::string Written(ReportLayout layout) {
    std::ostringstream out;
    ReportWriter writer(out, layout);
    ReportSwissDraw(writer, event_, 2, draw_);
    return out.str();
  }

  EventRecord event_;
  SwissDraw draw_;
};

TEST_F(SwissDrawReport, ShowsEachMatchWithPlacesVPsAndWhy) {
  const std::string text = Written(ReportLayout::Text);
  EXPECT_THAT(text, HasSubstr("Swiss Draw \x97 Round 2"));
  EXPECT_THAT(text, HasSubstr("    1 1                          1st   18.00  2 Smith & Jones"
                              "            2nd   16.00  1st v 2nd"));
  EXPECT_THAT(text, HasSubstr("3rd had met 4th in round 1: 3rd v 5th, 4th has the bye"));
  EXPECT_THAT(text, HasSubstr("4 (4th): bye: lowest team without a bye"));
  EXPECT_THAT(text, HasSubstr("cost of the draw 9, top-down draw without constraints 3"));

  const std::string html = Written(ReportLayout::HtmlTable);
  EXPECT_THAT(html, HasSubstr("<H2>Swiss Draw \x97 Round 2</H2>"));
  EXPECT_THAT(html, HasSubstr("Smith &amp; Jones"));
  // The raw name must not appear anywhere in the HTML, so the escaped form is its only spelling
  // there.
  EXPECT_THAT(html, Not(HasSubstr("Smith & Jones")));
}

}  // namespace
}  // namespace pontaro
