/*
 * Picks the program folder from the --home option, then $PONTARO_HOME, then a PontaroTeams folder
 * under the home directory (or the current folder when none is set), creates it and returns it
 * absolute and normalised.
 */
#include "app/program_folder.h"

#include <cstdlib>

namespace pontaro {
namespace fs = std::filesystem;

fs::path ResolveProgramFolder(const std::optional<std::string>& home_option) {
  fs::path folder;
  if (home_option && !home_option->empty()) {
    folder = *home_option;
  } else if (const char* env = std::getenv("PONTARO_HOME"); env && *env) {
    folder = env;
  } else {
    const char* home = std::getenv("HOME");
#ifdef _WIN32
    if (!home) home = std::getenv("USERPROFILE");
#endif
    folder = fs::path(home ? home : ".") / "PontaroTeams";
  }
  fs::create_directories(folder);
  // Without a trailing separator, as every path is built from it.
  fs::path normal = fs::absolute(folder).lexically_normal();
  // A normalised path that ends in a separator, such as "/a/b/", has an empty filename; taking its
  // parent gives "/a/b".
  if (!normal.has_filename()) normal = normal.parent_path();
  return normal;
}

}  // namespace pontaro
