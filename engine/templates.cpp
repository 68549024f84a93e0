/*
 * Builds a template while the current runtime's starts are deferred, and hands back the root it
 * returned.
 */
#include "engine/templates.h"

#include "engine/runtime_impl.h"

namespace engine {

Object& instantiate(const Template& tmpl, Object* parent) {
  auto& starts = Runtime::current().impl().starts;
  starts.beginDefer();
  Object* root = nullptr;
  try {
    root = &tmpl(parent);
  } catch (...) {
    // Balances beginDefer when the builder throws.
    starts.endDefer();
    throw;
  }
  starts.endDefer();
  return *root;
}

Object& instantiateAt(const Template& tmpl, Vec3 worldPos, Object* parent) {
  auto& starts = Runtime::current().impl().starts;
  starts.beginDefer();
  Object* root = nullptr;
  try {
    root = &tmpl(parent);
    // Placed before the deferral ends, so deferred starts see the final position.
    root->setWorldPosition(worldPos);
  } catch (...) {
    starts.endDefer();
    throw;
  }
  starts.endDefer();
  return *root;
}

}  // namespace engine
