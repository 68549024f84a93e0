// cc_icons PICTURE OUT_DIR NAME: the desktop icons, drawn from one of the game's pictures at the
// usual sizes, as OUT_DIR/SIZExSIZE/apps/NAME.png (the layout of the hicolor icon theme).
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/platform/backends.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: cc_icons PICTURE OUT_DIR NAME\n";
    return 2;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / square / "apps";
    std::filesystem::create_directories(folder);
    if (!engine::writePictureAsPng(argv[1], size,
                                   (folder / (std::string(argv[3]) + ".png")).string()))
      return 1;
  }
  return 0;
}
