#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>

#include "engine/platform/backends.h"

namespace engine {

// Windows' C runtime writes "\n" as "\r\n" to a stream in text mode.
void keepStandardStreamBytes() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace engine
