/*
 * Runs a template's builder between beginDefer and endDefer, closing the deferral on the exception
 * path too before rethrowing.
 */
#include "engine/templates.h"

#include "engine/runtime_impl.h"

namespace engine {

Object& instantiate(const Template& tmpl, Object* parent) {
  auto& rt = Runtime::current().impl();
  rt.beginDefer();
  Object* root = nullptr;
  try {
    root = &tmpl(parent);
  } catch (...) {
    rt.endDefer();
    throw;
  }
  rt.endDefer();
  return *root;
}

Object& instantiateAt(const Template& tmpl, Vec3 worldPos, Object* parent) {
  auto& rt = Runtime::current().impl();
  rt.beginDefer();
  Object* root = nullptr;
  try {
    root = &tmpl(parent);
    // Moved while the deferral is still open, so objects woken by endDefer already see the final
    // position.
    root->setWorldPosition(worldPos);
  } catch (...) {
    rt.endDefer();
    throw;
  }
  rt.endDefer();
  return *root;
}

}  // namespace engine
