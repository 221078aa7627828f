// The track editor's input, TTrack::Update (declared with the track): the calls it makes up to
// the editor menu go through the handler set here.
#pragma once

#include <functional>

// Sets what opens the editor menu when the player leaves editing (Escape or the pause control);
// start-up makes it the editor screen's set-up. Without a handler the menu mode is entered with
// nothing shown.
void SetEditorMenuHandler(std::function<void()> open_menu);
