#pragma once

#include "scoring/imps.h"
#include "scoring/line_points.h"
#include "store/event_record.h"

namespace pontaro {

// A line's result and the result where the same teams met with the seats exchanged,
// with the sections whose weighted-score slots each refers to.
struct TableComparison {
  int own = 1;
  int other = 1;
  const EventRecord* own_section = nullptr;
  const EventRecord* other_section = nullptr;
};

// The team-of-4 methods: the North-South and East-West points of one line.
LinePoints Teamof4Imps(const TableComparison& tables, ImpScale scale = ImpScale::kInternational);
LinePoints Teamof4Agg(const TableComparison& tables);
// Point-a-board: a win needs a difference above margin.
LinePoints Teamof4Pab(const TableComparison& tables, int margin);

}  // namespace pontaro
