#pragma once
// The confirmation dialog's layout: a modal window with ConfirmDialog, a title ribbon, a
// message and the two buttons Confirm and cancel.
namespace engine {
class Object;
}

// Builds the window "wConfirm" under `parent` and returns it; an engine::Template, kept on
// GameState for any screen that asks.
engine::Object& buildConfirmDialog(engine::Object* parent);
