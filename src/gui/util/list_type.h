// Objects that know the ordered list they were last added to, so that they can take themselves
// out of it, and two helpers of such lists. A list must outlive the objects linked into it, or
// they must be removed from it first; an object removes itself when it is destroyed.
#pragma once

#include <list>

#include "gui/core/object.h"

using qel_TList = std::list<qel_TObject*>;

class ListType : public qel_TObject {
 public:
  ListType() = default;
  ListType(const ListType&) = delete;
  ListType& operator=(const ListType&) = delete;
  ~ListType() override { Remove(); }

  // Add the object at the end or the front of the list and remember that link; 0.
  int AddLast(qel_TList& list);
  int AddFirst(qel_TList& list);
  // Takes the object out of the list it was last added to; nothing when it is in none. 0.
  int Remove();
  // True while the object is linked into a list.
  bool Linked() const { return gList != nullptr; }

 private:
  qel_TList* gList = nullptr;
  qel_TList::iterator gLink;
};

// The list's first element, or nullptr when it is empty.
qel_TObject* qel_ListFirst(const qel_TList& list);

// Appends every element of the second list that is not null to the first, in order; 0.
int qel_AddList(qel_TList& list, const qel_TList& other);
