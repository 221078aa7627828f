// The root of the toolkit's objects, and the references through which events carry a text, a
// screen, a gadget or an object of the program's own as their extra.
#pragma once

#include <memory>
#include <string>

class qel_TObject {
 public:
  virtual ~qel_TObject() = default;
  // The object's text form; "" unless a kind says more.
  virtual std::string ToString() const { return ""; }
};

// A reference held by an event. Objects of the GUI (gadgets, screens) live as long as the GUI
// does, so their references do not own them; other objects are kept alive while referenced.
using qel_TObjectRef = std::shared_ptr<qel_TObject>;

// A reference to an object of the GUI that does not own it; empty for nullptr.
inline qel_TObjectRef qel_Ref(qel_TObject* object) {
  return qel_TObjectRef(qel_TObjectRef(), object);
}

// A text as an object.
class qel_TText : public qel_TObject {
 public:
  explicit qel_TText(std::string text) : gText(std::move(text)) {}
  std::string ToString() const override { return gText; }
  std::string gText;
};

// A new text object holding the text.
inline qel_TObjectRef qel_TextObject(std::string text) {
  return std::make_shared<qel_TText>(std::move(text));
}
