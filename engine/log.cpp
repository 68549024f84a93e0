/*
 * Passes debug and error lines through one write function into shared state: a memory tail, an
 * optional file and the standard error switch.
 */
#include "engine/log.h"

#include <fstream>
#include <iostream>

#include "engine/utf8_path.h"

namespace engine {

namespace {
struct LogSinks {
  std::deque<std::string> lines;
  std::ofstream file;
  bool fileFailed = false;
  bool toStderr = false;
};
// Built on first use, so logging works even while other globals are being constructed.
LogSinks& sinks() {
  static LogSinks s;
  return s;
}

void write(const std::string& line, bool toStderr) {
  auto& s = sinks();
  s.lines.push_back(line);
  if (s.lines.size() > kLogTailLines) s.lines.pop_front();
  if (toStderr) std::cerr << line << '\n';
  if (s.file.is_open()) {
    // Flushed per line so that a failed write shows in the stream state tested next.
    s.file << line << '\n' << std::flush;
    if (!s.file) s.fileFailed = true;
  }
}
}  // namespace

void log(const std::string& line) {
  write(line, sinks().toStderr);
}

void logError(const std::string& line) {
  write("error: " + line, true);
}

// The reference is to the live tail: later logging changes it.
const std::deque<std::string>& logLines() {
  return sinks().lines;
}

void clearLog() {
  sinks().lines.clear();
}

bool setLogFile(const std::string& path) {
  auto& s = sinks();
  // An open stream cannot open another file, so the old one is closed first.
  if (s.file.is_open()) s.file.close();
  s.fileFailed = false;
  if (path.empty()) return true;
  s.file.open(utf8Path(path), std::ios::out | std::ios::trunc | std::ios::binary);
  return s.file.is_open();
}

bool logFileWritten() {
  return !sinks().fileFailed;
}

void setLogToStderr(bool on) {
  sinks().toStderr = on;
}

}  // namespace engine
