/*
 * Degree trigonometry and the plane tests built on it. Float inputs are widened to double before
 * any subtraction.
 */
#include "common/geometry.h"

#include <cmath>

namespace {
constexpr double kDegToRad = 0.017453292519943295;  // pi / 180
constexpr double kRadToDeg = 57.29577951308232;     // 180 / pi
}  // namespace

double SinDeg(double degrees) {
  return std::sin(degrees * kDegToRad);
}

double CosDeg(double degrees) {
  return std::cos(degrees * kDegToRad);
}

double Atan2Deg(double y, double x) {
  return std::atan2(y, x) * kRadToDeg;
}

double GetDistance(float x1, float y1, float x2, float y2) {
  double dx = static_cast<double>(x1) - x2;
  double dy = static_cast<double>(y1) - y2;
  return std::sqrt(dx * dx + dy * dy);
}

double GetDirection(float x1, float y1, float x2, float y2) {
  double dy = static_cast<double>(y2) - y1;
  double dx = static_cast<double>(x2) - x1;
  // Equal points face 0, whatever the signs of their zeros.
  if (dx == 0 && dy == 0) return 0;
  double t = Atan2Deg(dy, dx);
  // atan2 gives -180 to 180, so negatives wrap: a point straight above (dx 0, dy -1) gives -90,
  // then 270.
  if (t < 0) t += 360;
  return t;
}

double GetDiffBetweenTwoAngles(float a, float b, int absolute) {
  TMyVector u, v;
  u.X = CosDeg(a);
  u.Y = SinDeg(a);
  v.X = CosDeg(b);
  v.Y = SinDeg(b);
  // The sine of the turn is kept as a float: that rounding gives opposite headings their sign.
  float p = static_cast<float>(perp_dot(u, v));
  double d = u.GetDotPV(&v);
  // Of the two unit vectors, perp_dot is the sine of the turn from a to b, which sets the sign of
  // the result: a 350 and b 10 give 20.
  double r = Atan2Deg(p, d);
  return absolute != 0 ? std::fabs(r) : r;
}

double perp_dot(const TMyVector& u, const TMyVector& v) {
  return u.X * v.Y - u.Y * v.X;
}

TInterceptPoint Lines_Intersect(float ax, float ay, float bx, float by, float cx, float cy,
                                float dx, float dy) {
  TInterceptPoint p;
  double abx = static_cast<double>(bx) - ax, aby = static_cast<double>(by) - ay;
  double cdx = static_cast<double>(dx) - cx, cdy = static_cast<double>(dy) - cy;
  double acx = static_cast<double>(ax) - cx, acy = static_cast<double>(ay) - cy;
  double den = abx * cdy - aby * cdx;
  // A zero cross product of the two directions (parallel, collinear or zero-length segments)
  // returns the all-zero default.
  if (den == 0) return p;
  p.intercept = true;
  // Solves for both parameters by Cramer's rule: A(0,0)-B(2,0) with C(1,-1)-D(1,1) gives den 4,
  // both parameters 0.5 and the point (1,0).
  p.intercept_AB = static_cast<float>((acy * cdx - acx * cdy) / den);
  p.intercept_CD = static_cast<float>((acy * abx - acx * aby) / den);
  p.x = static_cast<float>(ax + p.intercept_AB * abx);
  p.y = static_cast<float>(ay + p.intercept_AB * aby);
  if (p.intercept_AB > 1 || p.intercept_AB < 0 || p.intercept_CD > 1 || p.intercept_CD < 0)
    p.intercept = false;
  return p;
}

void DoXYRotation(double& x, double& y, double angle, int size) {
  auto quarter = [&] {
    double old_x = x;
    x = size - y;
    y = old_x;
  };
  // The quarter turns add up: at size 10, (2,3) at angle 180 becomes (7,2) and then (8,7), and any
  // angle above 270 still gives three turns.
  if (angle > 0) quarter();
  if (angle > 90) quarter();
  if (angle > 180) quarter();
}
