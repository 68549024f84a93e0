#include "engine/storage.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
// Copies of one damaged file kept side by side at most (NAME.bad ... NAME.bad20).
constexpr int kKeptCopies = 20;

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
  return fs::symlink_status(utf8Path(pathOf(name)), ec).type() != fs::file_type::not_found && !ec;
}

std::optional<std::string> Storage::readText(const std::string& name, std::string* problem) const {
  ReadResult read = files_->read(pathOf(name), maxFileBytes);
  if (!read.text && problem) *problem = read.problem;
  return std::move(read.text);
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

WriteResult Storage::syncFolderOf(const std::string& path) {
  const std::string folder = utf8Text(utf8Path(path).parent_path());
  step(Step::syncFolder);
  WriteResult synced = files_->syncFolder(folder);
  if (!synced) log("cannot flush the folder " + folder + ": " + synced.detail);
  return synced;
}

WriteResult Storage::writeFile(const std::string& name, const std::string& text, bool syncFolder) {
  const std::string path = pathOf(name);
  if (WriteResult made = ensureFolder(path); !made) return made;
  // Same folder, so the rename never crosses file systems.
  const std::string temp = path + ".tmp";
  step(Step::write);
  // A leftover of a run cut short (or anything put there: a link, a FIFO) goes first, itself,
  // so the file is created fresh; the folder is this run's alone (claimDataDir).
  files_->remove(temp);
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
  if (syncFolder) return syncFolderOf(path);
  return {};
}

WriteResult Storage::writeText(const std::string& name, const std::string& text) {
  WriteResult written = writeFile(name, text, true);
  // A browser's copy of the folder goes to its storage once the file is whole.
  if (written) files_->persist();
  return written;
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
  if (WriteResult r = syncFolderOf(pathOf(commitName)); !r) return r;
  removeFile(commitName);
  // Made durable, so that a crash later cannot bring back the record over newer files.
  WriteResult done = syncFolderOf(pathOf(commitName));
  // A browser's copy goes to its storage once, with the whole set and no record.
  files_->persist();
  return done;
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
    keepAsideDamaged(commitName, "commit record", "", "the files are read as they are");
    removeFile(commitName);
    files_->persist();
    return std::nullopt;
  }
  log("finishing the interrupted save of " + path);
  for (const NamedText& f : *files) {
    if (!writeFile(f.name, f.text, false)) {
      log("the interrupted save stays in " + path + " until it can be finished");
      return files;
    }
  }
  if (syncFolderOf(path)) {
    removeFile(commitName);
    syncFolderOf(path);
  }
  files_->persist();
  return files;
}

std::optional<std::string> Storage::keepAsideDamaged(const std::string& name,
                                                    const std::string& what,
                                                    const std::string& problem,
                                                    const std::string& then) {
  std::string why;
  const std::optional<std::string> kept = keepAside(name, &why);
  log(what + " " + pathOf(name) + " is damaged" + (problem.empty() ? "" : " (" + problem + ")") +
      ": " + (kept ? "kept a copy as " + *kept : "could not keep a copy (" + why + ")") + ", " +
      then);
  return kept;
}

std::optional<std::string> Storage::keepAside(const std::string& name, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  const std::string path = pathOf(name);
  const ReadResult damaged = files_->read(path, maxFileBytes);
  if (damaged.missing) return fail("it is gone");
  for (int n = 1; n <= kKeptCopies; ++n) {
    const std::string aside = path + ".bad" + (n == 1 ? "" : std::to_string(n));
    const ReadResult there = files_->read(aside, maxFileBytes);
    if (!there.missing) {
      if (damaged.text && there.text == damaged.text) return aside;  // kept already
      continue;
    }
    if (damaged.text) {
      WriteResult result;
      std::unique_ptr<FileWriter> copy = files_->create(aside, result);
      if (!copy) return fail(result.detail);
      result = copy->write(*damaged.text);
      if (result) result = copy->sync();
      copy.reset();
      if (!result) {
        files_->remove(aside);
        return fail(result.detail);
      }
    } else if (WriteResult moved = files_->moveAside(path, aside); !moved) {
      return fail(moved.detail);
    }
    files_->syncFolder(utf8Text(utf8Path(path).parent_path()));
    files_->persist();
    return aside;
  }
  return fail(std::to_string(kKeptCopies) + " copies are kept already");
}

Storage::Claim Storage::claimDataDir() {
  if (WriteResult made = files_->makeFolders(dataDir_); !made) {
    log("cannot create the data folder " + dataDir_ + ": " + made.detail);
    return Claim::notLocked;
  }
  FolderLockResult locked = files_->lockFolder(dataDir_);
  if (locked.heldElsewhere) return Claim::heldElsewhere;
  if (!locked.lock) log("cannot lock the data folder " + dataDir_ + ": " + locked.detail);
  lock_ = std::move(locked.lock);
  removeLeftovers();
  return lock_ ? Claim::taken : Claim::notLocked;
}

void Storage::removeLeftovers() {
  std::error_code ec;
  bool removed = false;
  for (fs::directory_iterator it(utf8Path(dataDir_), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    std::error_code typeUnknown;
    if (entry.extension() != ".tmp" ||
        it->symlink_status(typeUnknown).type() == fs::file_type::directory)
      continue;
    if (files_->remove(utf8Text(entry))) {
      log("removed " + utf8Text(entry) + ", left by a run cut short");
      removed = true;
    }
  }
  if (removed) files_->syncFolder(dataDir_);
}

}  // namespace engine
