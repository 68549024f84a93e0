#include "engine/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

Storage::Storage() : dataDir_(defaultDataDir()) {}

std::string Storage::defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/cakecafe";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/cakecafe";
}

void Storage::setDataDir(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  dataDir_ = std::move(dir);
}

bool Storage::exists(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> Storage::readText(const std::string& name) const {
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

namespace {
// Writes all of `text` to `fd`; false on any short or failed write.
bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Closes a descriptor on every way out, including a simulated crash in a test.
struct Fd {
  int fd;
  ~Fd() { close(); }
  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};
}  // namespace

bool Storage::writeText(const std::string& name, const std::string& text) {
  const std::string path = pathOf(name);
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    log("cannot create " + folder.string() + ": " + ec.message());
    return false;
  }
  // Same folder, so the rename never crosses file systems.
  const std::string temp = path + ".tmp";
  Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (file.fd < 0) {
    log("cannot write " + temp + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(file.fd, text);
  if (ok && observer_) observer_(WriteStep::tempWritten);
  ok = ok && ::fsync(file.fd) == 0;
  file.close();
  if (ok && observer_) observer_(WriteStep::tempSynced);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    log("cannot write " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is durable once the folder's entry is on disk.
  Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  if (observer_) observer_(WriteStep::renamed);
  return true;
}

bool Storage::copyAside(const std::string& name, const std::string& suffix, std::string* why) {
  std::error_code ec;
  fs::copy_file(pathOf(name), pathOf(name) + suffix, fs::copy_options::overwrite_existing, ec);
  if (ec && why) *why = ec.message();
  return !ec;
}

}  // namespace engine
