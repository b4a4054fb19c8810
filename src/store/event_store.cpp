#include "store/event_store.h"

namespace pontaro {

EventStore::EventStore(StorePaths paths) : paths_(std::move(paths)) {}

}  // namespace pontaro
