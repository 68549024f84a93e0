#pragma once
// Engine-internal state of a Runtime, shared by the engine's .cpp files. Game code never
// includes this. Each concern of a frame is a part of its own, in its own file.
#include <cstdint>
#include <functional>

#include "engine/audio.h"
#include "engine/collider_list.h"
#include "engine/crowd.h"
#include "engine/event.h"
#include "engine/focus_navigator.h"
#include "engine/hook_lists.h"
#include "engine/layout_pass.h"
#include "engine/null_audio_device.h"
#include "engine/object_tree.h"
#include "engine/pointer_dispatch.h"
#include "engine/removal_sweep.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/scene_loader.h"
#include "engine/start_queue.h"
#include "engine/storage.h"
#include "engine/wait_queue.h"

namespace engine {

class Camera;

struct Runtime::Impl {
  explicit Impl(Platform* p) : platform(p), mixer(p ? p->audio() : nullAudio) {}

  // What the free accessors reach, and the platform (null: none).
  Platform* platform;
  NullAudioDevice nullAudio;
  Time time;
  Input input;
  Random random;
  Storage storage;
  Mixer mixer;
  std::function<void(InputState&)> inputHook;
  bool rendering = true;
  bool quit = false;
  DrawList lastFrame;
  detail::DrawListBuilder drawLists;
  double lastNow = -1;  // the platform's clock at the last frame; -1 before the first

  detail::ObjectTree tree;
  detail::WaitQueue waits;
  detail::HookLists hooks{tree};
  detail::StartQueue starts{tree, hooks};
  detail::RemovalSweep removal{tree, hooks, waits};
  detail::ColliderList colliders;
  detail::PointerDispatch pointer{tree};
  FocusNavigator focus;
  detail::LayoutPass layouts{tree};
  detail::SceneLoader scenes{tree, removal, starts};
  detail::Crowd crowd;
  // Quitting, and going to the background (engine/app_events.h).
  Event<> leaving;
  Event<> inactive;

  // The camera Camera::main() found last, and the tree's behaviour changes when it looked.
  Camera* mainCamera = nullptr;
  std::uint64_t mainCameraStamp = 0;

  void registerBehaviour(Behaviour& b);
  void unregisterBehaviour(Behaviour& b);
  void render();
  void destroyAll();
};

}  // namespace engine
