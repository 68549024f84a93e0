#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdlib>

#include "engine/platform/backends.h"

namespace engine {

namespace {
// Under node the program is its .js file on the real file system (SDL says "/" there); in a
// page there is none, and the page's file system root is the program's folder.
std::string scriptFolder() {
#ifdef __EMSCRIPTEN__
  auto* folder = reinterpret_cast<char*>(EM_ASM_INT({
    if (typeof process !== 'object' || !process.argv || !process.argv[1]) return 0;
    var path = require('path');
    return allocateUTF8(path.dirname(require('fs').realpathSync(process.argv[1])) + path.sep);
  }));
  if (folder) {
    std::string out(folder);
    std::free(folder);
    return out;
  }
#endif
  return {};
}
}  // namespace

std::string programFolder() {
  if (std::string script = scriptFolder(); !script.empty()) return script;
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace engine
