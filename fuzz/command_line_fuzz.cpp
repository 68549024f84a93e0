// The command line fed any arguments (the input split at zero bytes): it gives options or a
// reason, never both, never neither.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  OptionsError error;
  const auto options = parseOptions(args, error);
  if (options.has_value() == !error.message.empty()) std::abort();
  if (options && options->frames < -1) std::abort();
  return 0;
}
