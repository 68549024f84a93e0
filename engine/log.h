#pragma once
// The log: debug lines and error lines. Every line goes to a bounded tail in memory that tests
// read, and to an optional log file; debug lines reach standard error only when asked for
// (--debug), error lines always do. Global, so it works before and after any Runtime exists.
#include <cstddef>
#include <deque>
#include <string>

namespace engine {

// A debug line.
void log(const std::string& line);
// An error line: "error: " in front, and on standard error even when debug lines are not.
void logError(const std::string& line);

inline constexpr std::size_t kLogTailLines = 2000;  // lines kept in memory, the newest

// The last kLogTailLines lines logged since the start (or since clearLog), oldest first.
const std::deque<std::string>& logLines();
void clearLog();

// Also appends every later line to `path` (empty: stop). False when the file cannot be opened.
bool setLogFile(const std::string& path);
// False once a line could not be written whole to the log file (a full disk), since it was set.
bool logFileWritten();
// Debug lines on standard error on or off (default off).
void setLogToStderr(bool on);

}  // namespace engine
