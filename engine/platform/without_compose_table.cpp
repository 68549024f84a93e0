#include "engine/platform/without_compose_table.h"

#include <cstdlib>

namespace engine::platform {

// Windows and the browser have no compose files: nothing to do there.
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
WithoutComposeTable::WithoutComposeTable() = default;
WithoutComposeTable::~WithoutComposeTable() = default;
#else
namespace {

constexpr const char* kComposeFile = "XCOMPOSEFILE";

}  // namespace

WithoutComposeTable::WithoutComposeTable() {
  if (const char* set = std::getenv(kComposeFile)) players_ = set;
  setenv(kComposeFile, "/dev/null", 1);
}

WithoutComposeTable::~WithoutComposeTable() {
  if (players_)
    setenv(kComposeFile, players_->c_str(), 1);
  else
    unsetenv(kComposeFile);
}
#endif

}  // namespace engine::platform
