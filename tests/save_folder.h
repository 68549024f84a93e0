#pragma once
// A fresh data directory for one test's save files, removed with the test: the one place a
// test's data folder is made. Scene sessions and the other fixtures derive from it, so a test
// reads and writes the files the game sees.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

class SaveFolder {
 public:
  explicit SaveFolder(const std::string& prefix)
      : dataDir_(std::filesystem::temp_directory_path() /
                 (prefix + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dataDir_);
  }
  ~SaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::filesystem::path& dataDir() const { return dataDir_; }

  // `name` is a save file name as the game has it, with its leading separator ("/vol.json").
  std::filesystem::path path(const std::string& name) const { return dataDir_.string() + name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // Modification stamp of a save file, to see whether it was rewritten.
  std::filesystem::file_time_type stamp(const std::string& name) const {
    return std::filesystem::last_write_time(path(name));
  }
  // Names of the files in the folder, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
      out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path dataDir_;
};
