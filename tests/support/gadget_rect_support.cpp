#include "support/gadget_rect_support.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace vqtest {

ShippedLayout::ShippedLayout(int width, int height) {
  LoadShippedGui("en", width, height, true);
  qel_SetGuiResolution(width, height);
  const std::string data = gAppLoc;
  gAppLoc = DataDir();
  BindFirstGadgets();
  gAppLoc = data;
}

ShippedLayout::~ShippedLayout() {
  UnloadShippedGui();
  BindFirstGadgets();
}

GadgetRect ShippedLayout::Rect(const std::string& path) const {
  const qel_TGadget* gadget = qel_GetGadget(path);
  if (!gadget) return {};
  GadgetRect rect{0, 0, static_cast<int>(gadget->gW), static_cast<int>(gadget->gH)};
  // The GUI reaches gadgets by positions truncated at every level of the tree.
  for (const qel_TGadget* g = gadget; g; g = g->gParent) {
    rect.x += static_cast<int>(g->gX);
    rect.y += static_cast<int>(g->gY);
  }
  return rect;
}

namespace {

// The output of a shell command, or "" when it failed.
std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return "";
  std::string out;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  return out;
}

int Field(const std::string& shell, const std::string& name) {
  size_t at = shell.find(name + "=");
  return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + name.size() + 1);
}

}  // namespace

GadgetRect FindWindow(const std::string& display, const std::string& title, int timeout_ms,
                      int not_w, int not_h) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  do {
    const std::string ids =
        Output("DISPLAY=" + display + " xdotool search --name '^" + title + "$' 2>/dev/null");
    size_t from = 0;
    while (from < ids.size()) {
      size_t end = ids.find('\n', from);
      if (end == std::string::npos) end = ids.size();
      const std::string id = ids.substr(from, end - from);
      from = end + 1;
      if (id.empty()) continue;
      const std::string shell = Output("DISPLAY=" + display +
                                       " xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
      GadgetRect rect{Field(shell, "X"), Field(shell, "Y"), Field(shell, "WIDTH"),
                      Field(shell, "HEIGHT")};
      if (!rect.empty() && !(rect.w == not_w && rect.h == not_h)) return rect;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

}  // namespace vqtest
