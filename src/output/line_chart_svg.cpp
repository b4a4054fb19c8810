/*
 * Builds a self-contained SVG line chart as one string. ScaleOf finds the value range across every
 * line, Scale turns a value into a vertical position, and X spreads the point labels evenly across
 * the plot width. LineChartSvg writes the title, then the gridlines, tick labels and frame, then
 * each line as a polyline with highlighted lines drawn last, then a three-column legend whose row
 * count sets the picture's height. Every coordinate passes through Number, so the markup carries
 * at most one decimal.
 */
#include "output/line_chart_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "output/html_escape.h"

namespace pontaro {
namespace {

constexpr double kWidth = 900;
constexpr double kPlotLeft = 60;
constexpr double kPlotRight = 880;
constexpr double kPlotTop = 50;
constexpr double kPlotHeight = 340;
constexpr double kPlotBottom = kPlotTop + kPlotHeight;
// The legend starts 50 units below the plot, leaving room for the point labels drawn at
// kPlotBottom + 20.
constexpr double kLegendTop = kPlotBottom + 50;
constexpr double kLegendRow = 22;
constexpr int kLegendColumns = 3;
// The 820 units of plot width split into three columns of about 273.3 each.
constexpr double kLegendColumnWidth = (kPlotRight - kPlotLeft) / kLegendColumns;
constexpr std::size_t kLegendNameLength = 30;

// Colours that stay apart on screen; the dash patterns keep lines apart on a
// black-and-white printout and once the colours run out.
constexpr std::array<const char*, 10> kColours = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                                  "#ff7f0e", "#8c564b", "#e377c2", "#17becf",
                                                  "#7f7f7f", "#bcbd22"};
// Stroke uses all ten colours with the solid pattern before it moves to the next pattern, so the
// eleventh line (index 10) is the first dashed one, and 40 lines pass before a colour and dash
// pair repeats.
constexpr std::array<const char*, 4> kDashes = {"", "6,3", "2,3", "8,3,2,3"};

// Prints one decimal, then drops a trailing ".0", so 3.0 gives "3" and 3.46 gives "3.5".
std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  std::string text = buffer;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

// A tick step of 1, 2 or 5 times a power of ten giving at most ten ticks.
double TickStep(double range) {
  // The logarithm below has no value for zero or a negative range. Example: range 37 gives rough
  // 3.7 and power 1, so factor 5 is chosen and the step is 5. Range 100 gives rough 10 and power
  // 10, so the step is 10.
  if (range <= 0) return 1;
  const double rough = range / 10;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

struct Scale {
  double low = 0;
  double high = 1;
  bool lower_is_better = false;

  // share is 0 at low and 1 at high. Normally high sits at kPlotTop. With lower_is_better the
  // scale is flipped, so rank 1 is at the top. With low 1 and high 11, the value 6 lands at y 220
  // either way.
  double Y(double value) const {
    const double share = (value - low) / (high - low);
    return lower_is_better ? kPlotTop + share * kPlotHeight : kPlotBottom - share * kPlotHeight;
  }
};

Scale ScaleOf(const LineChart& chart) {
  Scale scale;
  scale.lower_is_better = chart.lower_is_better;
  // The first value seeds both ends, so the default range of 0 to 1 does not widen the range of
  // the real values.
  bool first = true;
  for (const ChartLine& line : chart.lines) {
    for (const double value : line.values) {
      scale.low = first ? value : std::min(scale.low, value);
      scale.high = first ? value : std::max(scale.high, value);
      first = false;
    }
  }
  // A flat range, or one narrower than 1, is widened to one unit so that Y never divides by zero.
  // For example, values that are all 5 give a range of 5 to 6. A chart with no values keeps 0 to
  // 1.
  if (scale.high - scale.low < 1) scale.high = scale.low + 1;
  return scale;
}

double X(const LineChart& chart, std::size_t point) {
  const std::size_t points = chart.point_labels.size();
  // A single label, or none, is drawn at the centre. Otherwise the points are spread evenly: with
  // 5 labels, point 2 sits at 60 + 820 × 2 / 4 = 470.
  if (points < 2) return (kPlotLeft + kPlotRight) / 2;
  return kPlotLeft +
         (kPlotRight - kPlotLeft) * static_cast<double>(point) / static_cast<double>(points - 1);
}

std::string Text(double x, double y, const std::string& anchor, const std::string& text,
                 const std::string& extra = "") {
  // Only the text is escaped. The anchor and extra attributes are spliced in as they are, and
  // every caller here passes literals for them.
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" +
         extra + ">" + EscapeHtml(text) + "</text>\n";
}

std::string Axes(const LineChart& chart, const Scale& scale) {
  std::string svg;
  const double step = TickStep(scale.high - scale.low);
  // The ticks start at the first multiple of the step at or above low. The 1e-9 tolerance keeps
  // the top tick when added-up rounding lands slightly past high. For example, low 3 and high 40
  // give step 5 and ticks at 5 to 40.
  for (double value = std::ceil(scale.low / step) * step; value <= scale.high + 1e-9;
       value += step) {
    const std::string y = Number(scale.Y(value));
    svg += "<line x1=\"" + Number(kPlotLeft) + "\" y1=\"" + y + "\" x2=\"" + Number(kPlotRight) +
           "\" y2=\"" + y + "\" stroke=\"#dddddd\"/>\n";
    // The +4 lowers the 13-unit label so it sits about level with its gridline.
    svg += Text(kPlotLeft - 8, scale.Y(value) + 4, "end", Number(value));
  }
  for (std::size_t p = 0; p < chart.point_labels.size(); ++p) {
    svg += Text(X(chart, p), kPlotBottom + 20, "middle", chart.point_labels[p]);
  }
  // The frame comes after the gridlines, so it is drawn over their ends.
  svg += "<rect x=\"" + Number(kPlotLeft) + "\" y=\"" + Number(kPlotTop) + "\" width=\"" +
         Number(kPlotRight - kPlotLeft) + "\" height=\"" + Number(kPlotHeight) +
         "\" fill=\"none\" stroke=\"#666666\"/>\n";
  return svg;
}

std::string Stroke(std::size_t index, bool highlighted) {
  // The colour comes from index % 10 and the dash from (index / 10) % 4. A highlighted line gets
  // width 4 instead of 1.5.
  std::string stroke = std::string(" stroke=\"") + kColours[index % kColours.size()] + "\"" +
                       " stroke-width=\"" + (highlighted ? "4" : "1.5") + "\"";
  const char* dash = kDashes[(index / kColours.size()) % kDashes.size()];
  // The empty pattern means solid, so no dasharray attribute is written.
  if (*dash != '\0') stroke += std::string(" stroke-dasharray=\"") + dash + "\"";
  return stroke;
}

std::string Line(const LineChart& chart, const Scale& scale, std::size_t index) {
  const ChartLine& line = chart.lines[index];
  std::string points;
  // Values are paired with labels up to the shorter of the two. Values beyond the last label are
  // not drawn.
  for (std::size_t p = 0; p < line.values.size() && p < chart.point_labels.size(); ++p) {
    if (!points.empty()) points += ' ';
    points += Number(X(chart, p)) + "," + Number(scale.Y(line.values[p]));
  }
  // The title element gives the line's name as a hover tooltip.
  std::string svg = "<polyline fill=\"none\" stroke-linejoin=\"round\" points=\"" + points + "\"" +
                    Stroke(index, line.highlighted) + "><title>" + EscapeHtml(line.name) +
                    "</title></polyline>\n";
  // A highlighted line also gets a dot at each drawn point, in the line's own colour.
  if (line.highlighted) {
    for (std::size_t p = 0; p < line.values.size() && p < chart.point_labels.size(); ++p) {
      svg += "<circle cx=\"" + Number(X(chart, p)) + "\" cy=\"" + Number(scale.Y(line.values[p])) +
             "\" r=\"5\" fill=\"" + kColours[index % kColours.size()] + "\"/>\n";
    }
  }
  return svg;
}

std::string LegendEntry(const ChartLine& line, std::size_t index) {
  // Entries fill the legend row by row: index 4 goes to column 1, row 1, which is x ≈ 333.3 and y
  // 462.
  const double x = kPlotLeft + kLegendColumnWidth * static_cast<double>(index % kLegendColumns);
  const double y = kLegendTop + kLegendRow * static_cast<double>(index / kLegendColumns);
  // The name is cut to 30 bytes before escaping, so long names do not run into the next column.
  std::string name = line.name.substr(0, kLegendNameLength);
  std::string svg = "<line x1=\"" + Number(x) + "\" y1=\"" + Number(y - 4) + "\" x2=\"" +
                    Number(x + 30) + "\" y2=\"" + Number(y - 4) + "\"" +
                    Stroke(index, line.highlighted) + "/>\n";
  return svg + Text(x + 38, y, "start", name, line.highlighted ? " font-weight=\"bold\"" : "");
}

}  // namespace

std::string LineChartSvg(const LineChart& chart) {
  const Scale scale = ScaleOf(chart);
  // Rounds up, so 7 lines need 3 rows and a height of 440 + 66 = 506. A chart with no lines is 440
  // high.
  const std::size_t legend_rows = (chart.lines.size() + kLegendColumns - 1) / kLegendColumns;
  const double height = kLegendTop + kLegendRow * static_cast<double>(legend_rows);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(kWidth) +
                    " " + Number(height) +
                    "\" style=\"display:block;width:100%;max-width:900px;height:auto;margin:auto\""
                    " font-family=\"Arial, Helvetica, sans-serif\" font-size=\"13\" role=\"img\"" +
                    " aria-label=\"" + EscapeHtml(chart.title) + "\">\n";
  svg += Text(kWidth / 2, 28, "middle", chart.title, " font-size=\"18\" font-weight=\"bold\"");
  svg += Axes(chart, scale);
  // The highlighted line last, so no other line hides it.
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    if (!chart.lines[i].highlighted) svg += Line(chart, scale, i);
  }
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    if (chart.lines[i].highlighted) svg += Line(chart, scale, i);
  }
  // The legend follows index order, not drawing order, so each entry's Stroke(index) matches its
  // line.
  for (std::size_t i = 0; i < chart.lines.size(); ++i) svg += LegendEntry(chart.lines[i], i);
  return svg + "</svg>";
}

}  // namespace pontaro
