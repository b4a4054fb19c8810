#pragma once

namespace pontaro {

// The operating system's own view: true when this computer has a route out to another
// network (not only to itself). Quick, and no traffic is sent.
bool NetworkConnected();

}  // namespace pontaro
