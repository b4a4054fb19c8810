/*
 * Expands an event number into the event numbers of its sections from its EventRecord.
 * SessionComponents narrows that list to the components whose Session matches.
 */
#include "store/component_list.h"

#include <algorithm>

namespace pontaro {

std::vector<int> ComponentList(EventStore& store, int n) {
  const EventRecord& record = store.Events(n);
  std::vector<int> list;
  // Clamping to at least 1 means position 1 is always read, even when ComponentCount is 0.
  const int count = std::clamp<int>(record.ComponentCount, 1, kMaxComponents);
  for (int position = 1; position <= count; ++position) {
    int component = record.Components(position);
    if (component == 0 && position == 1) component = n;  // a single event before its list was set
    // A 0 or out-of-range number ends the list, dropping every later position.
    if (component < 1 || component > kMaxEvents) break;
    list.push_back(component);
  }
  return list;
}

std::vector<int> SessionComponents(EventStore& store, int n, int s) {
  std::vector<int> list = ComponentList(store, n);
  if (store.Events(n).EventKind == kKindMultiSession) {
    // Each component's own record decides its session.
    std::erase_if(list, [&](int component) { return store.Events(component).Session != s; });
  }
  return list;
}

}  // namespace pontaro
