#pragma once

#include <string>
#include <vector>

namespace pontaro {

// One line of a chart: its name in the legend and its value at each point.
struct ChartLine {
  std::string name;
  std::vector<double> values;
  bool highlighted = false;
};

struct LineChart {
  std::string title;
  std::vector<std::string> point_labels;  // under the horizontal axis
  std::vector<ChartLine> lines;
  bool lower_is_better = false;  // ranks: 1 at the top
};

// The chart as inline SVG: no script, sized by its viewBox so it scales to the page
// and prints as drawn. Names are escaped; a highlighted line is drawn thicker and named
// in bold.
std::string LineChartSvg(const LineChart& chart);

}  // namespace pontaro
