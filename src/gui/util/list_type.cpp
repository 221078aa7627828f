/*
 * Links objects into lists of pointers and keeps each object's list iterator, so Remove erases the
 * object directly without searching; two helpers read and extend such lists.
 */
#include "gui/util/list_type.h"

int ListType::AddLast(qel_TList& list) {
  gList = &list;
  gLink = list.insert(list.end(), this);
  return 0;
}

int ListType::AddFirst(qel_TList& list) {
  gList = &list;
  gLink = list.insert(list.begin(), this);
  return 0;
}

int ListType::Remove() {
  if (!gList) return 0;
  gList->erase(gLink);
  // Clearing gList makes any later Remove, the destructor's included, do nothing.
  gList = nullptr;
  return 0;
}

qel_TObject* qel_ListFirst(const qel_TList& list) {
  return list.empty() ? nullptr : list.front();
}

int qel_AddList(qel_TList& list, const qel_TList& other) {
  // A copy first: the two may be the same list.
  qel_TList items = other;
  for (qel_TObject* item : items)
    if (item) list.push_back(item);
  return 0;
}
