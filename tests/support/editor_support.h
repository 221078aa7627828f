// A small world for the editor tests: `track` in an editor run, editing at scale 1 on an
// 800 x 600 screen with the camera at the top left, a tile set of blank pictures of known sizes
// made in the test (palette slots as the loader gives them, 8 a page), the palette on its first
// page and entry, no key or button held, and the notices gathered. Everything is put back at the
// end.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vqtest {

// Key codes the editor reads.
inline constexpr int kKeyEscape = 27, kKeyDelete = 46, kKeyLeftShift = 160, kKeyLeftControl = 162,
                     kKeyRightControl = 163;

class EditorWorld {
 public:
  // The track tiles' picture sizes in pixels (a cell is 256) and the number of objects.
  explicit EditorWorld(std::vector<std::pair<int, int>> tile_pixels = {{256, 256}, {512, 512}},
                       int objects = 3);
  ~EditorWorld();
  EditorWorld(const EditorWorld&) = delete;
  EditorWorld& operator=(const EditorWorld&) = delete;

  // Presses and releases the mouse button (1 left, 2 right) at the screen point with the keys
  // held, then runs one track update.
  static void Click(int button, int x, int y, std::initializer_list<int> held = {});
  // Presses and releases the key, then runs one track update.
  static void Hit(int key);

  // The notices shown since the world was made, in order.
  const std::vector<std::string>& notices() const { return notices_; }

 private:
  std::vector<std::string> notices_;
};

}  // namespace vqtest
