/*
 * Checks the SVG text that LineChartSvg makes for two teams over two rounds. It covers where the
 * points land in the plot, that names are XML-escaped, and that the highlighted line is bold,
 * thick, marked at each point and drawn last.
 */
#include "output/line_chart_svg.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Aces goes 1 then 2 and is plain; Bells goes 2 then 1 and is highlighted.
LineChart TwoTeams(bool lower_is_better) {
  LineChart chart;
  chart.title = "Rank";
  chart.point_labels = {"R1", "R2"};
  chart.lines = {{"1 <Aces> & Co", {1, 2}, false}, {"2 Bells", {2, 1}, true}};
  chart.lower_is_better = lower_is_better;
  return chart;
}

// The plot runs from x 60 to 880 and y 50 (top) to 390 (bottom).
TEST(LineChartSvg, RanksRunDownwardsFromFirstAtTheTop) {
  const std::string ranks = LineChartSvg(TwoTeams(true));
  // When lower is better, value 1 sits at the top (y 50) and 2 at the bottom (y 390), so Aces
  // falls from 60,50 to 880,390.
  EXPECT_TRUE(Holds(ranks, "points=\"60,50 880,390\"")) << ranks;
  EXPECT_TRUE(Holds(ranks, "points=\"60,390 880,50\""));
  const std::string totals = LineChartSvg(TwoTeams(false));
  // When higher is better the axis flips: Aces now rises and is drawn in #1f77b4.
  EXPECT_TRUE(Holds(totals, "points=\"60,390 880,50\" stroke=\"#1f77b4\"")) << totals;
}

TEST(LineChartSvg, NamesAreEscapedAndTheHighlightedLineStandsOut) {
  const std::string svg = LineChartSvg(TwoTeams(true));
  EXPECT_TRUE(Holds(svg, ">1 &lt;Aces&gt; &amp; Co</text>")) << svg;
  EXPECT_FALSE(Holds(svg, "<Aces>"));
  EXPECT_TRUE(Holds(svg, " font-weight=\"bold\">2 Bells</text>")) << svg;
  EXPECT_FALSE(Holds(svg, " font-weight=\"bold\">1 &lt;"));
  // Drawn last, so no other line covers it; thick, with a mark at every point.
  EXPECT_LT(svg.find("<polyline fill=\"none\" stroke-linejoin=\"round\" points=\"60,50 880,390\""),
            svg.find("<polyline fill=\"none\" stroke-linejoin=\"round\" points=\"60,390 880,50\""));
  EXPECT_TRUE(Holds(svg, "stroke-width=\"4\""));
  EXPECT_TRUE(Holds(svg, "<circle cx=\"880\" cy=\"50\""));
  EXPECT_FALSE(Holds(svg, "<script"));
}

}  // namespace
}  // namespace pontaro
