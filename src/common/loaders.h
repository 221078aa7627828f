// The game's logged asset loaders. Each resolves its path against the data folder, checks that
// the file is there, logs the attempt and its outcome and gives what the drawing layer's loader
// gave. A path that begins with "incbin::" names an embedded file: it is used as it is, with no
// existence test and no "Loading" line. A path that contains neither gAppLoc nor gSaveLoc gets
// gAppLoc in front. Nothing is cached; a failure gives no object.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/graphics.h"

// An image with the default image flags (masked, filtered), or none.
TImage LoadMyImage(const std::string& path);

// A PNG file decoded into a pixmap, or none.
TPixmap LoadMyPixmapPNG(const std::string& path);

// An image cut into cells of cell_width x cell_height, count cells from first on becoming its
// frames (default image flags), or none.
TImage LoadMyAnimImage(const std::string& path, int cell_width, int cell_height, int first,
                       int count);

// An image font of a TrueType file at a pixel size and style (4 smooth), or none.
TImageFont LoadMyImageFont(const std::string& path, int size, int style);

// A sound decoded from an Ogg Vorbis file, looping whenever played with kSoundLoop in flags (0
// plays it once), or none.
TSound LoadMySound(const std::string& path, int flags);
