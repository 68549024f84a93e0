#pragma once
// A fresh data directory for one test's save files, removed with the test. Scene sessions
// derive from it, so a test reads and writes the files the game sees.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

class SaveFolder {
 public:
  explicit SaveFolder(const std::string& prefix)
      : dataDir_(std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()))) {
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
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  // Modification stamp of a save file, to see whether it was rewritten.
  std::filesystem::file_time_type stamp(const std::string& name) const {
    return std::filesystem::last_write_time(file(name));
  }

 private:
  std::string file(const std::string& name) const { return dataDir_.string() + name; }

  std::filesystem::path dataDir_;
};
