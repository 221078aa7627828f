// The front end for tests: the shipped GUI bound to the game's globals on an 800 x 600 display
// without a window, a clock that each drawn frame moves on by the display's pace, and a script of
// what the player does, frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class qel_TGadget;

namespace vqtest {

class DevicelessMixer;

class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the action at the end of the next frame that has no action yet (frames are drawn by
  // the game's loops; the action sees that frame's draw records).
  void Then(std::function<void()> action);
  // Runs the action at the end of every frame from now on (after the frame's scripted action).
  void EveryFrame(std::function<void()> action);
  // From now on a frame that shows the message box records its text in boxes_ and answers it
  // with Enter (answer 1) or Escape (0).
  void AnswerBoxes(int answer);
  // Clicks the gadget over the next three frames without an action: the pointer moves onto it,
  // presses, lets go.
  void Click(const qel_TGadget* gadget);
  // The test fails when the game's loops draw more than this many frames from now on (20000
  // from SetUp unless a test says less): the game is then asked to close, which ends every
  // loop, and Escape is pressed every frame; loops still running 1000 frames later end the
  // test program, so that a hung loop never holds a test run.
  void LimitFrames(int frames);

  // The game clock's real-time source, in ms.
  int32_t now_ = 0;
  // Frames drawn since SetUp.
  int frames_ = 0;
  // The texts of the message boxes answered.
  std::vector<std::string> boxes_;

 private:
  void OnFrame();
  int drawn_ = 0;  // frames_, never reset by a test
  int frame_limit_ = 0;
  std::deque<std::function<void()>> script_;
  std::vector<std::function<void()>> every_frame_;
};

// The same with the software mixer running without a device, chn_FX allocated and the two
// interface sounds of the data folder loaded.
class SoundFrontEndTest : public FrontEndTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<DevicelessMixer> mixer_;
};

// A press and release of the key within one frame.
void PressKey(int key);

// The screen point at the middle of a gadget, as the mouse reaches it.
std::pair<int, int> ScreenMiddle(const qel_TGadget* gadget);

// True when the message box is open.
bool MessageBoxOpen();

// True when one of the draw records of the frame so far is a text containing part.
bool DrewText(const std::string& part);

}  // namespace vqtest
