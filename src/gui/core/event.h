// Events: what the player did, told to the program through one first-in, first-out queue. A
// gadget posts with qel_CreateEvent; the program drains the queue once per frame with
// qel_PollEvent and reads the event just taken through the accessors.
#pragma once

#include <memory>
#include <string>

#include "gui/core/object.h"

class qel_TGadget;

class qel_TEvent;
using qel_TEventRef = std::shared_ptr<qel_TEvent>;

class qel_TEvent : public qel_TObject {
 public:
  // Event ids.
  static constexpr int SETSCREEN = 1;
  static constexpr int GADGETACTION = 11;
  static constexpr int GADGETSELECT = 12;
  static constexpr int GADGETOPEN = 13;
  static constexpr int GADGETCLOSE = 14;
  static constexpr int HIDE = 15;
  static constexpr int SHOW = 16;
  static constexpr int MOUSEOVER = 21;

  // The most events the queue holds. A full queue makes room by dropping its oldest MouseOver
  // event, or its oldest event when it holds none.
  static constexpr int QUEUE_LIMIT = 4096;

  int gID = 0;
  qel_TGadget* gSource = nullptr;
  int gData = 0;
  int gX = 0;
  int gY = 0;
  qel_TObjectRef gExtra;

  // "Event: <name> Data: <d> X: <x> Y: <y> Source: <source name or External Source>".
  std::string ToString() const override;

  // A new event with those fields, already at the end of the queue.
  static qel_TEventRef Create(int id, qel_TGadget* source, int data, int x, int y,
                              qel_TObjectRef extra);
};

// Queues a new event and offers it to the source's parent, which keeps it when it collects its
// children's events; 0.
int qel_CreateEvent(int id, qel_TGadget* source, int data, int x, int y,
                    qel_TObjectRef extra = nullptr);

// Appends an event to the end of the queue; a null event is ignored. 0.
int qel_PostEvent(const qel_TEventRef& event);

// Takes the oldest event as the current one and gives its id; 0 (the current event unchanged)
// when the queue is empty.
int qel_PollEvent();

// The number of events waiting.
int qel_EventQueueSize();

// Takes every waiting event of that source off the queue, and out of the events its parent
// collects, leaving the others in their order; the number taken off the queue.
int qel_DropEvents(const qel_TGadget* source);

// The fields of the current event (the last one taken; an empty event before the first).
int qel_EventID();
int qel_EventData();
int qel_EventX();
int qel_EventY();
// The selected row of a table or combo event: the same as qel_EventY.
int qel_EventSelected();
qel_TGadget* qel_EventSource();
// The source's name, or "" when the event has none.
std::string qel_EventSourceName();
qel_TObject* qel_EventExtra();
std::string qel_EventText();
