// The GUI event dispatch: where the GUI's events become the game's actions.
#pragma once

#include <cstdint>

#include "platform/audio.h"

// Empties the GUI's event queue, event by event in queue order: a pressed button, a clicked
// table row or a choice (GadgetSelect) clicks and runs its gadget's action; a changed option
// (GadgetAction of a check box or slider of the options) takes effect; a pop-up part opening or
// closing swishes; every other event is dropped. Sounds play only while chn_FX is silent. 1 when
// the loop that called it must end (the start screen's exit button, a confirmed quit of the race,
// the end of the race results, the standings or the leaderboard, a confirmed exit from the
// editor), else 0; an action that gives a result sets it, also back to 0 (the editor's exit
// answered No).
int32_t CheckQelInput();

// Takes the oldest event off the queue as qel_PollEvent does and plays its interface sound (the
// click for GadgetSelect, the swish for GadgetOpen and GadgetClose); its id, or 0 for none.
int PollInterfaceEvent();

// Plays the sound on chn_FX unless that channel is playing.
void PlayInterfaceSound(const TSound& sound);
