#pragma once
// The shop scene's data check, run once when scene 1 is built: names every piece the day
// would need and the scene or a template lacks, so a broken template fails at once with a
// message instead of in the middle of a day.
#include <string>
#include <vector>

#include "engine/templates.h"

class DayController;
class WaiterCommands;

// Problems of the scene's places, markers, lights and colours and of its templates; empty
// when everything is there.
std::vector<std::string> checkShopData(const DayController& day, const WaiterCommands& commands);
// Problems of one customer template ("customer template: backSeatPicture missing").
std::vector<std::string> checkCustomerTemplate(const engine::Template& tmpl);
// Problems of one waiter template.
std::vector<std::string> checkWaiterTemplate(const engine::Template& tmpl);
