/*
 * Keeps a bounded first-in, first-out event queue in the GUI context, along with the current event
 * taken from it. Create builds and queues an event, and qel_CreateEvent also hands it to the
 * source's parent. qel_PollEvent moves the oldest event into the current slot, which the accessors
 * read until the next poll. qel_DropEvents removes a gadget's pending events from both the queue
 * and its parent's collected list.
 */
#include "gui/core/event.h"

#include <algorithm>

#include "gui/core/context.h"
#include "gui/core/gadget.h"
#include "platform/text.h"

namespace {

std::string EventName(int id) {
  switch (id) {
    case qel_TEvent::SETSCREEN:
      return "SetScreen";
    case qel_TEvent::GADGETACTION:
      return "GadgetAction";
    case qel_TEvent::GADGETSELECT:
      return "GadgetSelect";
    case qel_TEvent::GADGETOPEN:
      return "GadgetOpen";
    case qel_TEvent::GADGETCLOSE:
      return "GadgetClose";
    case qel_TEvent::HIDE:
      return "Hide";
    case qel_TEvent::SHOW:
      return "Show";
    case qel_TEvent::MOUSEOVER:
      return "MouseOver";
    default:
      // Ids outside the list still print with their number, so 99 gives "Unknown Event: 99".
      return "Unknown Event: " + IntToString(id);
  }
}

const qel_TEvent& Current() {
  return *qel_Context().qel_CurrentEvent;
}

}  // namespace

std::string qel_TEvent::ToString() const {
  return "Event: " + EventName(gID) + " Data: " + IntToString(gData) + " X: " + IntToString(gX) +
         " Y: " + IntToString(gY) +
         " Source: " + (gSource ? gSource->gName : std::string("External Source"));
}

qel_TEventRef qel_TEvent::Create(int id, qel_TGadget* source, int data, int x, int y,
                                 qel_TObjectRef extra) {
  auto event = std::make_shared<qel_TEvent>();
  event->gID = id;
  event->gSource = source;
  event->gData = data;
  event->gX = x;
  event->gY = y;
  event->gExtra = std::move(extra);
  // The event is queued before it is returned, so the caller holds a second reference to an event
  // that is already waiting.
  qel_PostEvent(event);
  return event;
}

int qel_CreateEvent(int id, qel_TGadget* source, int data, int x, int y, qel_TObjectRef extra) {
  qel_TEventRef event = qel_TEvent::Create(id, source, data, x, y, std::move(extra));
  if (source && source->gParent) source->gParent->AddChildEvent(event);
  return 0;
}

int qel_PostEvent(const qel_TEventRef& event) {
  if (!event) return 0;
  auto& queue = qel_Context().qel_EventQueue;
  // Suppose the queue holds 4096 events with MouseOver entries at positions 10 and 50: the one at
  // 10 goes. With no MouseOver, the front one goes. The new event is then appended, so the size
  // stays at 4096.
  if (static_cast<int>(queue.size()) >= qel_TEvent::QUEUE_LIMIT) {
    auto oldest = std::find_if(queue.begin(), queue.end(), [](const qel_TEventRef& e) {
      return e->gID == qel_TEvent::MOUSEOVER;
    });
    queue.erase(oldest != queue.end() ? oldest : queue.begin());
  }
  queue.push_back(event);
  return 0;
}

int qel_PollEvent() {
  auto& ctx = qel_Context();
  if (ctx.qel_EventQueue.empty()) return 0;
  // The previous current event is released here unless something else still holds it; the
  // moved-from front is popped right after.
  ctx.qel_CurrentEvent = std::move(ctx.qel_EventQueue.front());
  ctx.qel_EventQueue.pop_front();
  return ctx.qel_CurrentEvent->gID;
}

int qel_EventQueueSize() {
  return static_cast<int>(qel_Context().qel_EventQueue.size());
}

int qel_DropEvents(const qel_TGadget* source) {
  auto of_source = [source](const qel_TEventRef& e) { return e->gSource == source; };
  auto& queue = qel_Context().qel_EventQueue;
  size_t before = queue.size();
  queue.erase(std::remove_if(queue.begin(), queue.end(), of_source), queue.end());
  if (source && source->gParent) {
    auto& collected = source->gParent->gChildEvents;
    collected.erase(std::remove_if(collected.begin(), collected.end(), of_source), collected.end());
  }
  // Counts only removals from the queue; entries dropped from the parent's collected list are not
  // included.
  return static_cast<int>(before - queue.size());
}

int qel_EventID() {
  return Current().gID;
}

int qel_EventData() {
  return Current().gData;
}

int qel_EventX() {
  return Current().gX;
}

int qel_EventY() {
  return Current().gY;
}

int qel_EventSelected() {
  return Current().gY;
}

qel_TGadget* qel_EventSource() {
  return Current().gSource;
}

std::string qel_EventSourceName() {
  return Current().gSource ? Current().gSource->gName : "";
}

qel_TObject* qel_EventExtra() {
  return Current().gExtra.get();
}

std::string qel_EventText() {
  return Current().ToString();
}
