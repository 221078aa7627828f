// TScreenMessage: a timed text on the screen that fades in, grows slowly, fades out and goes by
// itself, and the one list of them. A message made at the same point as the one made just before
// it waits until that one has ended and shows 500 ms later. Times are gMillisecs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TScreenMessage {
 public:
  int32_t x = 0;  // screen point of the text's centre
  int32_t y = 0;
  std::string message;  // an empty text is not drawn but still takes its turn
  int32_t starttime = 0;
  int32_t delaytime = 0;  // how long it shows
  int32_t finishtime = 0;
  float alfa = 0;  // opacity, kept from frame to frame
  float scl = 0;   // base scale

  // Shows the text at (x, y) with the base scale for duration ms from now (logged as
  // "Create message: " and the text).
  static void Create(int32_t x, int32_t y, const std::string& text, int32_t duration, float scale);
  // Draws this frame's messages in the current font and blend mode, dropping those that have
  // ended; leaves scale 1 and alpha 1. Nothing before the first Create.
  static void DrawAll();
  // Draws this message for the frame, or marks it gone once it has ended.
  void Draw();
  // Removes every message (logged as "TScreenMessage.ClearAll"); nothing before the first Create.
  static void ClearAll();

  // The messages in creation order.
  static const std::vector<TScreenMessage>& Messages();
  // Forgets the list, as at the start of the run (tests).
  static void DropList();

 private:
  bool gone = false;
  static std::vector<TScreenMessage> list;
  static bool listexists;
};
