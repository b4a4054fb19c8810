#include "app/start_up.h"

namespace pontaro {

bool CommonInitialise(Program&) { return true; }

FirstScreen BOSStart(Program&) { return FirstScreen::MainMenu; }

std::optional<std::filesystem::path> AutomaticBackup(Program&) { return std::nullopt; }

}  // namespace pontaro
