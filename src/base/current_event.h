#pragma once

#include <string>

#include "base/program.h"

namespace pontaro {

// Reads event n (and its components) from the files, makes it current and rebuilds
// the header texts.
void LoadNewEvent(Program& program, int n);

// The window title and report header of event n, as held in memory:
// "Event n   club name date" and "club name date", each followed by the kind of event
// and the scoring method.
void SetEventHeaders(Program& program, int n);

// The caption of a scoring method in the headers, with the VP-scale suffix when
// IMPs are converted; "???" for a code without one.
std::string MethodCaption(int method, bool convert_to_vps, int vp_scale);

// Narrows the current multi-session control event to the components of session s,
// kept in their full-list order. The full list stays in the store's session list.
void SetSession(Program& program, int s);
// Puts the full component list of the current multi-session control event back.
void RestoreAllSessions(Program& program);

// Session s for as long as the scope lasts: the full list comes back however it ends.
class SessionScope {
 public:
  SessionScope(Program& program, int s) : program_(program) { SetSession(program, s); }
  ~SessionScope() { RestoreAllSessions(program_); }
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;

 private:
  Program& program_;
};

}  // namespace pontaro
