#include "engine/log.h"

#include <fstream>
#include <iostream>

namespace engine {

namespace {
struct LogSinks {
  std::vector<std::string> lines;
  std::ofstream file;
  bool toStderr = true;
};
LogSinks& sinks() {
  static LogSinks s;
  return s;
}
}  // namespace

void log(const std::string& line) {
  auto& s = sinks();
  s.lines.push_back(line);
  if (s.toStderr) std::cerr << line << '\n';
  if (s.file.is_open()) s.file << line << '\n' << std::flush;
}

void logError(const std::string& line) {
  log("error: " + line);
}

const std::vector<std::string>& logLines() {
  return sinks().lines;
}

void clearLog() {
  sinks().lines.clear();
}

bool setLogFile(const std::string& path) {
  auto& s = sinks();
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void setLogToStderr(bool on) {
  sinks().toStderr = on;
}

}  // namespace engine
