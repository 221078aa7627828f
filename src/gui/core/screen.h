// A screen: a named, ordered set of top-level panels, drawn bottom first. A panel may belong to
// several screens; the screen only refers to it.
#pragma once

#include <string>
#include <vector>

#include "gui/core/object.h"

class qel_TPanel;

class qel_TScreen : public qel_TObject {
 public:
  std::string gName;
  std::string gFamily;
  std::vector<qel_TPanel*> gPanels;

  // Draws the panels in list order.
  void Render();
  // Updates the panels in reverse list order, the top one first.
  void Update();
  // Appends a panel (the same one may be added twice); nullptr is ignored.
  void AddPanel(qel_TPanel* panel);
  // The first of the screen's panels of that name (any letter case), or nullptr (also for "").
  qel_TPanel* GetPanel(const std::string& name);
  std::string GetName() const { return gName; }
  std::string GetFamily() const { return gFamily; }
  std::string ToString() const override { return gName; }

  // A new screen of that name and family, registered with the GUI; no test of the name.
  static qel_TScreen* Create(const std::string& name, const std::string& family);
};
