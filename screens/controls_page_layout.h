#pragma once
// The Controls page's window, over the options: two columns of actions, each with its key
// button and its pad button, the message line, Reset and Back.
namespace engine {
class Object;
}
class ControlsPage;

ControlsPage& buildControlsPage(engine::Object& parent);
