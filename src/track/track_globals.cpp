/*
 * Defines the one track, empty until start-up makes it, and the camera offsets, which all start at
 * zero.
 */
#include "track/track_globals.h"

std::unique_ptr<TTrack> track;
float originx = 0;
float originy = 0;
float oldoriginx = 0;
float oldoriginy = 0;
