#pragma once
// The object templates that the state manager holds for every scene (the windows and the
// waiter figures). Each is built by the developer of the screen it belongs to; the main menu
// scene builder puts them into GameState's template fields.
#include "engine/templates.h"
#include "state/enums.h"

// The work-assignment window, AssignmentWindow (planning/).
engine::Template makeInitWndTemplate();
// The day summary window, DaySummary (planning/).
engine::Template makeSummaryWndTemplate();
// The walking waiter figure of one character (shopday/).
engine::Template makeWaiterTemplate(eChar character);
// The confirmation dialog, ConfirmDialog (screens/).
engine::Template makeMessageWndTemplate();
// The tutorial window, Tutorial (screens/).
engine::Template makeTutorialTemplate();
