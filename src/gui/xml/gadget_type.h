// An entry of the description files' element registry, and a pending link from a button to the
// screen it opens.
#pragma once

#include <functional>
#include <string>

#include "platform/xml.h"

class qel_TGadget;

// Makes the gadget of one element: (name, x, y, w, h, the localised text, the parent or nullptr,
// the reader on the element, for its own attributes). Gives the gadget, or nullptr.
using qel_TParseFunction = std::function<qel_TGadget*(
    const std::string& name, int x, int y, int w, int h, const std::string& text,
    qel_TGadget* parent, const TXmlReader& reader)>;

struct TGadgetType {
  std::string gName;
  qel_TParseFunction fFunction;

  // Appends an entry to the registry.
  static void Create(const std::string& name, qel_TParseFunction function);
};

struct qel_Link {
  qel_TGadget* gadget = nullptr;
  std::string screen;

  // Records a link to be resolved once the screens exist.
  static void Add(qel_TGadget* gadget, const std::string& screen);
  // Gives every recorded button the screen it names, when there is one; then forgets the links.
  static void CreateAll();
};
