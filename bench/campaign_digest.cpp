// campaign_digest [SEED]: plays a whole autoplay campaign without a platform and prints one
// digest of every frame's scene: each shown object's name, place and scale, and each sprite's
// picture, alpha and sorting order. Work that only makes frames cheaper must leave the digest as
// it was; a change that moves, shows or swaps a sprite's picture in a single frame shows up.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "engine/fnv1a.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "tests/save_folder.h"

namespace {

// Order-sensitive and the same on every run.
struct Digest {
  std::uint64_t value = engine::fnv1a({});
  void add(const void* data, size_t size) {
    value = engine::fnv1a({static_cast<const char*>(data), size}, value);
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
  const SaveFolder folder("cakecafe_campaign_digest_");  // runs side by side keep apart
  SessionOptions options;
  options.dataDir = folder.dataDir().string();
  options.seed = argc > 1 ? std::atoi(argv[1]) : 1;
  options.logToStderr = false;
  Digest digest;
  long frames = 0;
  GameSession session(options, SessionBackend::none);
  session.setFrameObserver([&] {
    ++frames;
    for (const engine::Object* root : engine::roots()) addTree(digest, *root);
  });
  std::ostringstream out;
  const int status = runAutoplay(session, out);
  digest.add(out.str());
  std::cout << "frames " << frames << " digest " << std::hex << digest.value << "\n";
  return status;
}
