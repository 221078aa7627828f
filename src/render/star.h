// Star: one star of the star field, kept where it was made; all its motion comes from the scroll
// offsets it is drawn with. Its brightness sets its alpha, its grey level or size, and whether it
// is a point (far, faint layers) or the star picture (near, bright ones).
#pragma once

#include "platform/graphics.h"

class Star {
 public:
  double x = 0;  // start position in pixels, within the display
  double y = 0;
  double z = 0;          // depth: pixels moved per unit of scroll offset
  double intensity = 0;  // brightness 0 to 255

  // The picture of the bright stars, "Media\Interface\Star.png" of the data folder, centred;
  // empty until the first Create.
  static TImage img_Star;

  // A star with these values; loads img_Star first while it is still empty.
  static Star Create(double x, double y, double z, double intensity);

  // Draws the star for the scroll offsets: a grey point up to a brightness of 128, else the
  // picture at a scale of brightness / 512, both at alpha brightness / 255. It moves left and up
  // as the offsets grow and comes back at the far edge. Leaves its colour, alpha and scale.
  void render(float ox, float oy) const;
};
