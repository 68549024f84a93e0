// The readers of the save files, of the commit record and of the records of finished
// festivals, fed anything. Whatever they read must write back in the files' own format and
// read back unchanged and without a problem: a damaged file can never lead to a written file
// the game would refuse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/commit_record.h"
#include "state/festival_records.h"
#include "state/record_format.h"

namespace {

constexpr RecordLimits kLimits{1, 11, 6};

void check(bool holds) {
  if (!holds) std::abort();
}

RecordInts six(int value) {
  return recordInts(6, value);
}

template <class Record, class... Limits>
void roundTrip(std::string_view text, Record record, const Limits&... limits) {
  fromJson(text, record, limits...);
  const std::string written = toJson(record);
  Record again = record;
  check(fromJson(written, again, limits...).empty());
  check(toJson(again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  roundTrip(text, VolPref{0.5f, 0.5f});
  roundTrip(text, PlayerProgress{1, true, false}, kLimits);
  roundTrip(text, CharInfo{six(6)}, kLimits);
  roundTrip(text, Inventory{0, six(0)});

  if (auto files = engine::parseCommitRecord(text)) {
    const auto again = engine::parseCommitRecord(engine::formatCommitRecord(*files));
    check(again && *again == *files);
  }

  if (auto records = recordsfile::fromJson(std::string(text))) {
    const std::string written = recordsfile::toJson(*records);
    const auto again = recordsfile::fromJson(written);
    check(again && *again == *records && recordsfile::toJson(*again) == written);
  }
  return 0;
}
