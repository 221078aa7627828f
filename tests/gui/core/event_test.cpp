// The event queue, its accessors and the text form of events.
#include "gui/core/event.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gadget.h"
#include "gui/core/panel.h"
#include "gui/widgets/label.h"
#include "support/gui_support.h"

namespace {

using vqtest::GuiTest;

// Before anything is polled, the current event reads as ID 0 with no source, and its text calls it
// unknown with "External Source"; afterwards every accessor reports whichever event was polled
// last.
TEST_F(GuiTest, EventsArePolledInPostingOrderAndTheLastOneStaysCurrent) {
  EXPECT_EQ(qel_EventID(), 0);
  EXPECT_EQ(qel_EventSource(), nullptr);
  EXPECT_EQ(qel_EventText(), "Event: Unknown Event: 0 Data: 0 X: 0 Y: 0 Source: External Source");
  qel_TLabel* source = qel_CreateLabel("lbl_a", "", 0, 0, 10, 10, 0, 0, nullptr);
  qel_CreateEvent(qel_TEvent::GADGETACTION, source, 1, 0, 0, nullptr);
  qel_CreateEvent(qel_TEvent::GADGETSELECT, source, 3, 1, 4, qel_TextObject("cell"));
  qel_CreateEvent(qel_TEvent::SETSCREEN, nullptr, 0, 0, 0, nullptr);
  EXPECT_EQ(qel_EventQueueSize(), 3);

  EXPECT_EQ(qel_PollEvent(), qel_TEvent::GADGETACTION);
  EXPECT_EQ(qel_PollEvent(), qel_TEvent::GADGETSELECT);
  EXPECT_EQ(qel_EventData(), 3);
  EXPECT_EQ(qel_EventX(), 1);
  EXPECT_EQ(qel_EventY(), 4);
  // For this GadgetSelect, EventSelected gives the value that was passed as Y, 4.
  EXPECT_EQ(qel_EventSelected(), 4);
  EXPECT_EQ(qel_EventSource(), source);
  EXPECT_EQ(qel_EventSourceName(), "lbl_a");
  ASSERT_NE(qel_EventExtra(), nullptr);
  EXPECT_EQ(qel_EventExtra()->ToString(), "cell");
  EXPECT_EQ(qel_EventText(), "Event: GadgetSelect Data: 3 X: 1 Y: 4 Source: lbl_a");
  EXPECT_EQ(qel_PollEvent(), qel_TEvent::SETSCREEN);
  // An event with no source gives an empty source name.
  EXPECT_EQ(qel_EventSourceName(), "");
  // Polling an empty queue returns 0 but leaves the last polled event current, so its ID still
  // reads SETSCREEN.
  EXPECT_EQ(qel_PollEvent(), 0);
  EXPECT_EQ(qel_EventID(), qel_TEvent::SETSCREEN);
  EXPECT_EQ(qel_EventText(), "Event: SetScreen Data: 0 X: 0 Y: 0 Source: External Source");

  // Posting a null event adds nothing to the queue.
  qel_PostEvent(nullptr);
  EXPECT_EQ(qel_EventQueueSize(), 0);
  // An ID the text form has no name for is written as "Unknown Event:" with its number, here 99,
  // and the data -5 keeps its sign.
  qel_CreateEvent(99, source, -5, 0, 0, nullptr);
  qel_PollEvent();
  EXPECT_EQ(qel_EventText(), "Event: Unknown Event: 99 Data: -5 X: 0 Y: 0 Source: lbl_a");
}

// Only a gadget given SetChildEvents(1) keeps the events its children post, and the plain panel
// keeps none. Each Hide below still reaches the queue as well, two in all.
TEST_F(GuiTest, AParentThatCollectsItsChildrensEventsSharesThemWithTheQueue) {
  qel_TGadget* collector = qel_NewGadget<qel_TGadget>();
  collector->PopulateGadget("collector", 0, 0, 100, 100, nullptr);
  qel_TPanel* plain = qel_CreatePanel("pan_plain", 0, 0, 100, 100, nullptr);
  collector->SetChildEvents(1);
  qel_TLabel* inside = qel_CreateLabel("lbl_in", "", 0, 0, 10, 10, 0, 0, collector);
  qel_TLabel* other = qel_CreateLabel("lbl_other", "", 0, 0, 10, 10, 0, 0, plain);
  inside->Hide();
  other->Hide();
  ASSERT_EQ(collector->gChildEvents.size(), 1u);
  EXPECT_EQ(collector->gChildEvents[0]->gSource, inside);
  EXPECT_TRUE(plain->gChildEvents.empty());
  EXPECT_EQ(qel_EventQueueSize(), 2);
  qel_PollEvent();
  EXPECT_EQ(collector->gChildEvents[0]->gID, qel_EventID());  // the same event object

  collector->Update(0, 0);  // a gadget's update starts its collection afresh
  EXPECT_TRUE(collector->gChildEvents.empty());
}

// One GadgetSelect plus QUEUE_LIMIT MouseOvers is one more than the queue holds. So the oldest
// MouseOver, posted with X 0, gives way, and the older GadgetSelect stays.
TEST_F(GuiTest, AFullQueueDropsItsOldestMouseOverEventsFirst) {
  qel_TLabel* source = qel_CreateLabel("lbl_a", "", 0, 0, 10, 10, 0, 0, nullptr);
  qel_CreateEvent(qel_TEvent::GADGETSELECT, source, 1, 0, 0, nullptr);
  for (int i = 0; i < qel_TEvent::QUEUE_LIMIT; ++i)
    qel_CreateEvent(qel_TEvent::MOUSEOVER, source, 0, i, 0, nullptr);
  EXPECT_EQ(qel_EventQueueSize(), qel_TEvent::QUEUE_LIMIT);
  EXPECT_EQ(qel_PollEvent(), qel_TEvent::GADGETSELECT);  // kept; the first MouseOver went
  EXPECT_EQ(qel_PollEvent(), qel_TEvent::MOUSEOVER);
  EXPECT_EQ(qel_EventX(), 1);

  // With no MouseOver left to drop, the oldest event makes room.
  while (qel_PollEvent()) {
  }
  // QUEUE_LIMIT + 2 GadgetActions, with data counting up from 0, overflow by two, so the two
  // oldest go and the first one polled carries data 2.
  for (int i = 0; i < qel_TEvent::QUEUE_LIMIT + 2; ++i)
    qel_CreateEvent(qel_TEvent::GADGETACTION, source, i, 0, 0, nullptr);
  EXPECT_EQ(qel_EventQueueSize(), qel_TEvent::QUEUE_LIMIT);
  qel_PollEvent();
  EXPECT_EQ(qel_EventData(), 2);
}

}  // namespace
