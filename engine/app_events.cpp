/*
 * Keeps the handlers in two separate lists on the current runtime, so an id must go back to the
 * list and the runtime that gave it.
 */
#include "engine/app_events.h"

#include "engine/runtime_impl.h"

namespace engine {

int onAppLeaving(std::function<void()> handler) {
  return Runtime::current().impl().leaving.add(std::move(handler));
}

void offAppLeaving(int id) {
  Runtime::current().impl().leaving.remove(id);
}

int onAppInactive(std::function<void()> handler) {
  return Runtime::current().impl().inactive.add(std::move(handler));
}

void offAppInactive(int id) {
  Runtime::current().impl().inactive.remove(id);
}

}  // namespace engine
