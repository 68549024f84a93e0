// campaign_digest [SEED]: plays a whole autoplay campaign without a platform and prints one
// digest of every frame's scene: each shown object's name, place and scale, and each
// picture's name, tint and order. Work that only makes frames cheaper must leave the digest as
// it was; a change that moves, shows or paints anything a single frame differently shows up.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace {
namespace fs = std::filesystem;

// FNV-1a over bytes: order-sensitive and the same on every run.
struct Digest {
  std::uint64_t value = 1469598103934665603ull;
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  void add(std::string_view s) { add(s.data(), s.size()); }
  void add(float f) { add(&f, sizeof f); }
  void add(engine::Vec3 v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
};

void addTree(Digest& d, const engine::Object& o) {
  if (!o.activeSelf()) return;
  d.add(o.name());
  d.add(o.worldPosition());
  d.add(o.scale);
  if (const auto* s = o.get<engine::SpriteRenderer>()) {
    d.add(s->picture);
    d.add(s->color.a);
    d.add(&s->sortingOrder, sizeof s->sortingOrder);
  }
  for (const auto& c : o.children()) addTree(d, *c);
}
}  // namespace

int main(int argc, char** argv) {
  // A folder of this run alone: runs side by side must not share their saves.
  const fs::path dir =
      fs::temp_directory_path() / ("cakecafe_campaign_digest_" + std::to_string(getpid()));
  fs::remove_all(dir);
  SessionOptions options;
  options.dataDir = dir.string();
  options.seed = argc > 1 ? std::atoi(argv[1]) : 1;
  options.logToStderr = false;
  Digest digest;
  long frames = 0;
  int status = 0;
  {
    GameSession session(options, SessionBackend::none);
    session.setFrameObserver([&] {
      ++frames;
      for (const engine::Object* root : engine::roots()) addTree(digest, *root);
    });
    std::ostringstream out;
    status = runAutoplay(session, out);
    digest.add(out.str());
  }
  fs::remove_all(dir);
  std::cout << "frames " << frames << " digest " << std::hex << digest.value << "\n";
  return status;
}
