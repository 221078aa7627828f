/*
 * Builds the star field layer by layer and draws it by handing one pair of scroll offsets to every
 * star.
 */
#include "render/star_field.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/random.h"

namespace {
constexpr int32_t kLayers = 8;
}  // namespace

std::unique_ptr<StarField> StarField::Create(int32_t count) {
  auto field = std::make_unique<StarField>();
  const double w = GraphicsWidth(), h = GraphicsHeight();
  for (int32_t i = 1; i <= kLayers; ++i)
    for (int32_t n = 0; n < count; ++n) {
      const double x = Rnd(0, w);
      const double y = Rnd(0, h);
      // Depths spread 4 either side of 8i, so stars of one layer drift slightly apart.
      const double z = Rnd(8.0 * i - 4, 8.0 * i + 4);
      field->starList.push_back(Star::Create(x, y, z, 32.0 * i - 1));
    }
  return field;
}

void StarField::draw(double x, double y, double factor) const {
  // Adding 10000 keeps the offset's sign, and so the direction of motion, unchanged while x *
  // factor stays above -10000; x = -50 with factor 2 gives 9900.
  const double sx = std::fabs(10000 + x * factor), sy = std::fabs(10000 + y * factor);
  for (const Star& s : starList) s.render(static_cast<float>(sx), static_cast<float>(sy));
}
