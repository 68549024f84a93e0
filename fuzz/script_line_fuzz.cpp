// The script reader fed any line: it reads a command or names the fault, and every number it
// lets through is finite and not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/script_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto command = readScriptLine(line, error);
  if (!command) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (float v : {command->seconds, command->x, command->y})
    if (!std::isfinite(v) || v < 0) std::abort();
  return 0;
}
