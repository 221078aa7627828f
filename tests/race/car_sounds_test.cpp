// The ships' sounds: the terrain loop with its rate and volume, pausing, and the volume of every
// sound a ship makes.
#include <gtest/gtest.h>

#include <vector>

#include "common/globals.h"
#include "platform/audio.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/audio_support.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

using vqtest::Silent;

// Every mix has the same fixed length, so a heard mix and an expected mix compare sample by
// sample.
std::vector<float> Mix() {
  return vqtest::Mix(2000);
}

// Runs the software driver without a device, so that mixes can be read back in the test. The three
// loops are distinct tones, so a wrong loop changes the mix.
class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    StartOggSoundLoader();
    StartSoftwareAudioDriver();
    SetAudioDeviceless(true);
    // The driver only reports 1 when it is chosen. The loader and the driver must be started
    // before it is chosen.
    ASSERT_EQ(SetAudioDriver(kSoftwareAudioDriver), 1);
    snd_Engine = Loop("engine.ogg", "sine 440");
    snd_Grid = Loop("grid.ogg", "square 220");
    snd_Recharge = Loop("recharge.ogg", "sine 660");
    world_.Pave(ShipWorld::kTarmac);
  }
  void TearDown() override {
    // The sounds are global, so they are reset here rather than left to the next test, and the
    // ships' channels are freed.
    for (TSound* s : {&snd_Engine, &snd_Grid, &snd_Recharge}) s->reset();
    TCar::ResetChannelsAll();
    SetAudioDriver("");
    SetAudioDeviceless(false);
  }
  TSound Loop(const std::string& name, const std::string& synth) {
    // Half a second of mono tone at 44100 Hz. An empty path means the file could not be made.
    std::string path = vqtest::MakeOgg(dir_ / name, "-r 44100 -c 1", "synth 0.5 " + synth);
    EXPECT_FALSE(path.empty());
    return LoadSound(path, kSoundLoop);
  }
  // What the loop sounds like when it plays from its start at that rate and volume.
  static std::vector<float> Expected(const TSound& loop, float rate, float volume) {
    // A fresh channel with the same rate and volume, stopped after the mix so that it cannot sound
    // in a later mix.
    TChannel ch = AllocChannel();
    SetChannelRate(ch, rate);
    SetChannelVolume(ch, volume);
    PlaySound(loop, ch);
    std::vector<float> out = Mix();
    StopChannel(ch);
    return out;
  }
  // The mix of the ship's loop alone from its start.
  std::vector<float> Heard(TCar& car) {
    // The channel is stopped after mixing, so that the expected mix is then heard alone.
    std::vector<float> out = Mix();
    StopChannel(car.chn_MyTerrain);
    return out;
  }

  vqtest::TempDir dir_;
  ShipWorld world_;
};

TEST_F(SoundTest, TheLoopTellsTheGroundAndTheEngineRisesWithSpeed) {
  struct Case {
    int32_t tile, race_type;
    float speed;
    const TSound* loop;
    float rate;
  };
  // The engine plays at rate 1.5 for speed 5 and also for -5, so only the size of the speed
  // counts. Black ground gives the grid loop. The pit gives the recharge loop in race type 1 but
  // the engine in type 3.
  const Case cases[] = {
      {ShipWorld::kTarmac, 1, 5, &snd_Engine, 1.5f}, {ShipWorld::kTarmac, 1, -5, &snd_Engine, 1.5f},
      {ShipWorld::kBlack, 1, 5, &snd_Grid, 1},       {ShipWorld::kPit, 1, 5, &snd_Recharge, 1},
      {ShipWorld::kPit, 3, 5, &snd_Engine, 1.5f},  // the pit lane counts as track
  };
  for (const Case& c : cases) {
    world_.Pave(c.tile);
    gRaceType = c.race_type;
    TCar::list.clear();
    TCar& player = world_.AddShip(1, 1000, 1000);
    player.controller = 1;
    player.speed = c.speed;
    player.oldterrain = 1000;  // as after a resume: the loop starts whatever the ground
    // For the player ship the volume is the setting itself, as the volume test shows.
    OpVolumeFX = 0.5f;
    player.DoEngineSound();
    ASSERT_TRUE(player.chn_MyTerrain);
    std::vector<float> heard = Heard(player);
    EXPECT_EQ(heard, Expected(*c.loop, c.rate, 0.5f))
        << "tile " << c.tile << " race " << c.race_type;
  }
}

TEST_F(SoundTest, OnTheGridOnlyThePlayersShipSounds) {
  // Race status 0 is the grid.
  track->racestatus = 0;
  TCar& player = world_.AddShip(1, 1000, 1000);
  player.controller = 1;
  TCar& computer = world_.AddShip(2, 1100, 1000);
  computer.terrain = 7;
  player.DoEngineSound();
  computer.DoEngineSound();
  EXPECT_TRUE(player.chn_MyTerrain);
  EXPECT_FALSE(computer.chn_MyTerrain);
  // The terrain of 7 survives the call, so the computer's step is skipped before the ground is
  // read.
  EXPECT_EQ(computer.terrain, 7) << "not even the ground is read";
}

TEST_F(SoundTest, PausingSilencesTheLoopsAndResumingRestartsEachOnce) {
  TCar& player = world_.AddShip(1, 1000, 1000);
  player.controller = 1;
  player.DoEngineSound();
  TChannel before = player.chn_MyTerrain;
  TCar::PauseSound(true);
  EXPECT_TRUE(Silent(Mix()));
  EXPECT_EQ(ChannelPlaying(before), 1) << "the loop runs on silently";
  TCar::PauseSound(false);
  player.DoEngineSound();
  // Resuming and stepping again starts a new channel and stops the old one.
  EXPECT_NE(player.chn_MyTerrain, before);
  EXPECT_EQ(ChannelPlaying(before), 0);
  TChannel after = player.chn_MyTerrain;
  player.DoEngineSound();
  EXPECT_EQ(player.chn_MyTerrain, after) << "same ground: the loop goes on";
  std::vector<float> heard = Heard(player);
  // Played from its start at rate 1 and full volume.
  EXPECT_EQ(heard, Expected(snd_Engine, 1, 1));
}

TEST_F(SoundTest, ADestroyedShipsLoopIsMuted) {
  TCar& player = world_.AddShip(1, 1000, 1000);
  player.controller = 1;
  player.damage = 100;
  player.DoEngineSound();
  EXPECT_TRUE(Silent(Mix()));
}

TEST_F(SoundTest, MissingSoundsAreHarmless) {
  // With the engine sound reset, stepping, speeding up and pausing must all still run and stay
  // silent.
  snd_Engine.reset();
  TCar& player = world_.AddShip(1, 1000, 1000);
  player.controller = 1;
  player.DoEngineSound();
  player.speed = 3;
  player.DoEngineSound();
  TCar::PauseSound(true);
  EXPECT_TRUE(Silent(Mix()));
}

TEST(SoundVolume, FallsWithTheDistanceFromThePlayerWithinZeroAndOne) {
  ShipWorld world;
  struct Case {
    float setting;
    double distance;
    float want;
  };
  // The cases fit setting × 100 / distance, clamped to at most 1. So 1 at 200 gives 0.5, 0.25 at
  // 50 gives 0.5, and 0.25 at 0.5 gives 1.
  const Case cases[] = {
      {1, 200, 0.5f}, {1, 100, 1}, {0.25f, 50, 0.5f}, {1, 50, 1}, {0.25f, 0.5, 1}, {0, 10, 0},
  };
  TCar& player = world.AddShip(1, 1000, 1000);
  player.controller = 1;
  for (const Case& c : cases) {
    OpVolumeFX = c.setting;
    // This ship is not in the list; only its position is set, and the distance is measured from
    // the player.
    TCar other;
    other.x = 1000 + c.distance;
    other.y = 1000;
    EXPECT_FLOAT_EQ(other.GetVolume(), c.want) << c.setting << " at " << c.distance;
    EXPECT_FLOAT_EQ(player.GetVolume(), c.setting);
  }
  TCar near;
  near.x = 1000.5;
  near.y = 1000;
  // A distance below 1 reads as 1, and so does the player's own distance to itself.
  EXPECT_EQ(near.GetDistanceFromHumanCar(), 1);
  EXPECT_EQ(player.GetDistanceFromHumanCar(), 1);
}

}  // namespace
