#pragma once
// The Assists page's window, over the options: the game speed's three choices and the queued
// orders' switch, each with a line on what it does, and Back.
namespace engine {
class Object;
}
class AssistsPage;

AssistsPage& buildAssistsPage(engine::Object& parent);
