#include "engine/storage.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/user_folders.h"
#include "engine/utf8_path.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Crash tests start the game with CAKECAFE_KILL_AT_STORAGE_STEP=N: the process kills itself
// just before its Nth disk step of the run. Unset (as always outside those tests), no step
// is ever counted against it.
long killAtStep() {
  static const long at = [] {
    const char* text = std::getenv("CAKECAFE_KILL_AT_STORAGE_STEP");
    long n = 0;
    if (!text || std::from_chars(text, text + std::strlen(text), n).ec != std::errc()) return 0L;
    return n;
  }();
  return at;
}
}  // namespace

Storage::Storage() : dataDir_(defaultDataDir()) {}

std::string Storage::defaultDataDir() {
  return userDataFolder();
}

void Storage::setDataDir(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  dataDir_ = std::move(dir);
}

bool Storage::exists(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(utf8Path(pathOf(name)), ec);
}

std::optional<std::string> Storage::readText(const std::string& name) const {
  std::ifstream in(utf8Path(pathOf(name)), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

void Storage::step(Step s) {
  static long stepsTaken = 0;
  if (killAtStep() > 0 && ++stepsTaken == killAtStep()) files_->crash();
  if (observer_) observer_(s);
}

WriteResult Storage::ensureFolder(const std::string& path) {
  const std::string folder = utf8Text(utf8Path(path).parent_path());
  if (folder.empty()) return {};
  WriteResult made = files_->makeFolders(folder);
  if (!made) log("cannot create " + folder + ": " + made.detail);
  return made;
}

void Storage::syncFolderOf(const std::string& path) {
  const std::string folder = utf8Text(utf8Path(path).parent_path());
  step(Step::syncFolder);
  files_->syncFolder(folder);
  // Wherever a write is made durable, a browser's copy of the folder is sent to its storage.
  files_->persist();
}

WriteResult Storage::writeFile(const std::string& name, const std::string& text, bool syncFolder) {
  const std::string path = pathOf(name);
  if (WriteResult made = ensureFolder(path); !made) return made;
  // Same folder, so the rename never crosses file systems.
  const std::string temp = path + ".tmp";
  step(Step::write);
  WriteResult result;
  // Closed on every way out, a simulated crash in a test too.
  std::unique_ptr<FileWriter> file = files_->create(temp, result);
  if (!file) {
    log("cannot write " + temp + ": " + result.detail);
    return result;
  }
  result = file->write(text);
  if (result) {
    step(Step::sync);
    result = file->sync();
  }
  file.reset();
  if (result) {
    step(Step::rename);
    result = files_->replace(temp, path);
  }
  if (!result) {
    log("cannot write " + path + ": " + result.detail);
    files_->remove(temp);
    return result;
  }
  // The rename itself is durable once the folder's entry is on disk.
  if (syncFolder) syncFolderOf(path);
  return {};
}

WriteResult Storage::writeText(const std::string& name, const std::string& text) {
  return writeFile(name, text, true);
}

bool Storage::removeFile(const std::string& name) {
  step(Step::remove);
  return files_->remove(pathOf(name));
}

WriteResult Storage::writeTogether(const std::string& commitName,
                                   const std::vector<NamedText>& files) {
  // Until the record is on disk the old set stands; from then on the new one does.
  if (WriteResult r = writeFile(commitName, formatCommitRecord(files), true); !r) return r;
  for (const NamedText& f : files) {
    // A failure here leaves the record in place: the next start writes the set again.
    if (WriteResult r = writeFile(f.name, f.text, false); !r) return r;
  }
  syncFolderOf(pathOf(commitName));
  removeFile(commitName);
  // Made durable, so that a crash later cannot bring back the record over newer files.
  syncFolderOf(pathOf(commitName));
  return {};
}

std::optional<std::vector<NamedText>> Storage::finishTogether(
    const std::string& commitName, const std::vector<std::string>& names) {
  // Temporary files of writes cut short: never renamed, so never part of any set.
  for (const std::string& name : names)
    if (exists(name + ".tmp")) removeFile(name + ".tmp");
  if (exists(commitName + ".tmp")) removeFile(commitName + ".tmp");
  if (!exists(commitName)) return std::nullopt;

  const std::string path = pathOf(commitName);
  auto files = parseCommitRecord(readText(commitName).value_or(""));
  const bool known = files && std::all_of(files->begin(), files->end(), [&](const NamedText& f) {
                       return std::find(names.begin(), names.end(), f.name) != names.end();
                     });
  if (!known) {
    std::string why;
    const bool kept = copyAside(commitName, ".bad", &why);
    log("commit record " + path + " is damaged: " +
        (kept ? "kept a copy as " + path + ".bad" : "could not keep a copy (" + why + ")") +
        ", the files are read as they are");
    removeFile(commitName);
    return std::nullopt;
  }
  log("finishing the interrupted save of " + path);
  for (const NamedText& f : *files) {
    if (!writeFile(f.name, f.text, false)) {
      log("the interrupted save stays in " + path + " until it can be finished");
      return files;
    }
  }
  syncFolderOf(path);
  removeFile(commitName);
  syncFolderOf(path);
  return files;
}

bool Storage::copyAside(const std::string& name, const std::string& suffix, std::string* why) {
  std::error_code ec;
  // The older copy goes first: on Windows the standard library takes any two files for the
  // same one and refuses to copy over it.
  fs::remove(utf8Path(pathOf(name) + suffix), ec);
  fs::copy_file(utf8Path(pathOf(name)), utf8Path(pathOf(name) + suffix), ec);
  if (ec && why) *why = ec.message();
  if (!ec) files_->persist();
  return !ec;
}

}  // namespace engine
