// The runtime: its parts (engine/runtime_impl.h) put together into a frame.
//
//   [SECTION] The current runtime
//   [SECTION] One frame
//   [SECTION] Between frames: rendering, input, quitting
//   [SECTION] Accessors
//   [SECTION] Behaviours coming and going, and the end of a run
#include "engine/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render.h"
#include "engine/runtime_impl.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// [SECTION] The current runtime

namespace {
// Not owned. The constructor sets it and so does each step(), so with several runtimes the one
// stepped last is reached.
Runtime* currentRuntime = nullptr;
}  // namespace

Runtime::Runtime(Platform* platform) : impl_(std::make_unique<Impl>(platform)) {
  currentRuntime = this;
}

Runtime::~Runtime() {
  // The run ends: its handlers reach their runtime through the free accessors.
  Runtime* previous = currentRuntime;
  currentRuntime = this;
  // Handlers run while the objects still exist, and destroyAll() runs while the parts of `impl_`
  // it works with are still alive.
  impl_->leaving.invoke();
  impl_->destroyAll();
  // Another runtime that was current becomes so again; if it was this one, none is left current.
  currentRuntime = previous == this ? nullptr : previous;
}

Runtime& Runtime::current() {
  // The free accessors below go through here, so calling one before a Runtime exists throws.
  if (!currentRuntime) throw std::logic_error("no engine::Runtime exists");
  return *currentRuntime;
}

bool Runtime::hasCurrent() {
  return currentRuntime != nullptr;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] One frame

void Runtime::step(double realDt, double longest) {
  currentRuntime = this;
  Impl& rt = *impl_;
  // A stall of 0.25 s with `longest` at 0.1 advances the clock by 0.1; a negative time counts as
  // 0.
  rt.time.advance(static_cast<float>(std::clamp(realDt, 0.0, longest)));

  InputState& in = rt.input.state_;
  if (rt.platform) rt.platform->pollEvents(in);
  if (rt.inputHook) rt.inputHook(in);
  // `rt.quit` stays set, so `leaving` runs once for quitting, whether it was asked for here or
  // through requestQuit().
  if (in.quit && !rt.quit) {
    rt.quit = true;
    rt.leaving.invoke();
  }
  // Not held back by a flag: each trip to the background invokes it again, even after a quit.
  if (in.enteredBackground) rt.leaving.invoke();
  if (in.wentInactive || in.enteredBackground) rt.inactive.invoke();
  rt.layouts.arrangeLayouts();
  rt.pointer.dispatch(in, rt.input.overWidget_);
  rt.focus.dispatch(rt.input, rt.pointer);

  rt.starts.runStarts();
  rt.waits.flushGraveyard();
  rt.hooks.runUpdates(false);
  rt.waits.flushGraveyard();
  rt.waits.runWaits(rt.time);
  rt.waits.flushGraveyard();
  rt.hooks.runUpdates(true);
  rt.waits.flushGraveyard();
  rt.hooks.runAdvance(rt.time.deltaTime());
  rt.waits.flushGraveyard();
  if (rt.rendering) {
    // Arranged a second time, since the hooks above may have changed what the first pass laid out.
    rt.layouts.arrangeLayouts();
    rt.render();
    if (rt.platform) rt.platform->render(rt.lastFrame);
  }
  // Objects are destroyed only after the hooks and the drawing, so the raw pointers the draw
  // builder collected this frame stay valid while it uses them.
  rt.removal.sweep();
  rt.scenes.applySceneChange();
  rt.waits.flushGraveyard();
  in.beginFrame();
  rt.input.overWidget_ = false;
}

void Runtime::frame(double longest) {
  Impl& rt = *impl_;
  if (!rt.platform || !rt.platform->realtime()) {
    step(fixedStep);
    return;
  }
  double now = rt.platform->now();
  // The first realtime frame has no earlier clock reading and takes fixedStep; later on, a reading
  // of 12.05 after 12.00 gives 0.05.
  double dt = rt.lastNow < 0 ? fixedStep : now - rt.lastNow;
  rt.lastNow = now;
  step(dt, longest);
}

void Runtime::Impl::render() {
  drawLists.build(tree.roots, lastFrame);
  // The focus comes last, so what it adds lies over the whole tree.
  focus.draw(lastFrame);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Between frames: rendering, input, quitting

void Runtime::setRendering(bool on) {
  impl_->rendering = on;
}
bool Runtime::rendering() const {
  return impl_->rendering;
}
const DrawList& Runtime::lastFrame() const {
  return impl_->lastFrame;
}
const DrawList& Runtime::buildFrame() {
  impl_->layouts.arrangeLayouts();
  // Refills the same list lastFrame() returns, so a reference kept from before shows the new
  // content.
  impl_->render();
  return impl_->lastFrame;
}
void Runtime::arrangeLayouts() {
  impl_->layouts.arrangeLayouts();
}

void Runtime::setInputHook(std::function<void(InputState&)> hook) {
  impl_->inputHook = std::move(hook);
}
InputState& Runtime::inputState() {
  return impl_->input.state_;
}
bool Runtime::quitRequested() const {
  return impl_->quit;
}
void Runtime::requestQuit() {
  if (impl_->quit) return;
  impl_->quit = true;
  impl_->leaving.invoke();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Accessors

Platform* Runtime::platform() const {
  return impl_->platform;
}
AudioDevice& Runtime::audio() {
  // Without a platform the null device stands in, the same choice the mixer was built with.
  return impl_->platform ? impl_->platform->audio() : static_cast<AudioDevice&>(impl_->nullAudio);
}
Time& Runtime::time() {
  return impl_->time;
}
const Input& Runtime::input() const {
  return impl_->input;
}
Random& Runtime::random() {
  return impl_->random;
}
Storage& Runtime::storage() {
  return impl_->storage;
}
Mixer& Runtime::mixer() {
  return impl_->mixer;
}

Time& time() {
  return Runtime::current().time();
}
const Input& input() {
  return Runtime::current().input();
}
FocusNavigator& focus() {
  return Runtime::current().impl().focus;
}
KeyBindings& keyBindings() {
  return Runtime::current().impl().input.bindings_;
}
Random& random() {
  return Runtime::current().random();
}
Storage& storage() {
  return Runtime::current().storage();
}
Mixer& mixer() {
  return Runtime::current().mixer();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Behaviours coming and going, and the end of a run

void Runtime::Impl::registerBehaviour(Behaviour& b) {
  tree.add(b);
}

void Runtime::Impl::unregisterBehaviour(Behaviour& b) {
  // Each part here may hold a pointer to the behaviour and must drop it before the behaviour is
  // gone; a new part that stores behaviours needs its own call here.
  tree.drop(b);
  colliders.remove(b);
  hooks.leaveHooks(b);
  starts.forget(b);
  pointer.forget(b);
  focus.forget(b);
}

void Runtime::Impl::destroyAll() {
  // This only marks the roots; the sweep destroys them, and repeats while destructors remove more.
  for (auto& r : tree.roots) r->remove();
  removal.sweep();
  waits.flushGraveyard();
}

}  // namespace engine
