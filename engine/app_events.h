#pragma once
// What happens to the application as a whole: it is about to quit (the window closed, quit
// was asked for, or the run ends), or it went to the background, where the system may end it
// without a word. Either is the moment to write what is not saved yet.
#include <functional>

namespace engine {

// Returns an id for offAppLeaving. Handlers may run more than once for one ending.
int onAppLeaving(std::function<void()> handler);
void offAppLeaving(int id);

// The player stopped looking: the window lost the focus, was minimised or hidden, the app went
// to the background, or (in a browser) the tab was hidden. The moment to pause what runs on a
// clock. Returns an id for offAppInactive.
int onAppInactive(std::function<void()> handler);
void offAppInactive(int id);

}  // namespace engine
