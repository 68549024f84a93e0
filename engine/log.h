#pragma once
// The debug log: one line per message to standard error, to a list that tests read, and to an
// optional log file. Global, so it works before and after any Runtime exists.
#include <string>
#include <vector>

namespace engine {

void log(const std::string& line);
// Same as log, with "error: " in front.
void logError(const std::string& line);

// Every line logged since the start (or since clearLog), oldest first.
const std::vector<std::string>& logLines();
void clearLog();

// Also appends every later line to `path` (empty: stop). False when the file cannot be opened.
bool setLogFile(const std::string& path);
// Standard error copy on (default) or off, e.g. for quiet fast simulations.
void setLogToStderr(bool on);

}  // namespace engine
