// The announcer: one sample at a time in the order queued, at nine tenths of its speed, entries
// without a sample skipped.
#include "race/radio.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/audio.h"
#include "race/race_globals.h"
#include "support/audio_support.h"
#include "support/test_support.h"

namespace {

class RadioTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer_.running());
    chn_Radio = AllocChannel();
    radioqueue.clear();
    // 0.2 s and 0.1 s of tone; played at 0.9 they last 9800 and 4900 frames.
    first_ = Sample("first.ogg", "synth 0.2 sine 440");
    second_ = Sample("second.ogg", "synth 0.1 sine 660");
  }
  void TearDown() override {
    radioqueue.clear();
    chn_Radio.reset();
    OpVolumeFX = 1;
  }
  TSound Sample(const std::string& name, const std::string& synth) {
    TSound s = LoadSound(vqtest::MakeOgg(dir_ / name, "-r 44100 -c 1", synth), 0);
    EXPECT_TRUE(s);
    return s;
  }
  vqtest::DevicelessMixer mixer_;
  vqtest::TempDir dir_;
  TSound first_, second_;
};

TEST_F(RadioTest, SamplesPlayOneAfterAnotherAtNineTenthsOfTheirSpeed) {
  radioqueue = {first_, nullptr, second_};
  UpdateRadio();
  EXPECT_TRUE(ChannelPlaying(chn_Radio));
  vqtest::Mix(9000);  // longer than the first at full speed
  UpdateRadio();
  EXPECT_EQ(radioqueue.size(), 1u) << "the second waits, the empty entry is gone";
  EXPECT_FALSE(vqtest::Silent(vqtest::Mix(700)));
  vqtest::Mix(200);
  EXPECT_FALSE(ChannelPlaying(chn_Radio));
  UpdateRadio();
  EXPECT_TRUE(radioqueue.empty());
  EXPECT_TRUE(ChannelPlaying(chn_Radio));
  vqtest::Mix(5000);
  EXPECT_FALSE(ChannelPlaying(chn_Radio));
}

TEST_F(RadioTest, EntriesWithoutASampleDoNotHoldUpTheQueue) {
  radioqueue = {nullptr, nullptr, second_};
  UpdateRadio();
  EXPECT_TRUE(radioqueue.empty());
  EXPECT_TRUE(ChannelPlaying(chn_Radio));
  radioqueue = {nullptr};
  vqtest::Mix(6000);
  UpdateRadio();
  EXPECT_TRUE(radioqueue.empty());
  EXPECT_FALSE(ChannelPlaying(chn_Radio));
}

TEST_F(RadioTest, WithTheVolumeAtNoneTheSamplesStillTakeTheirTurns) {
  OpVolumeFX = 0;
  radioqueue = {second_, second_};
  UpdateRadio();
  EXPECT_TRUE(vqtest::Silent(vqtest::Mix(5000)));
  UpdateRadio();
  EXPECT_TRUE(radioqueue.empty());
}

}  // namespace
