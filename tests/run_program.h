#pragma once
// Starts the real cakecafe program (CAKECAFE_BINARY, set by the test target) with arguments
// and collects what it printed and how it exited.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ProgramRun {
  int status = -1;
  std::string output;  // standard output, and standard error too unless it was sent elsewhere
};

// Runs a shell command line; `redirect` decides what happens to standard error (by default it
// joins the output).
inline ProgramRun runCommand(const std::string& command, const std::string& redirect = "2>&1") {
  ProgramRun r;
  const std::string cmd = command + " " + redirect;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// `args` are appended to the program's path.
inline ProgramRun runProgram(const std::string& args, const std::string& redirect = "2>&1") {
  return runCommand(std::string(CAKECAFE_BINARY) + " " + args, redirect);
}
