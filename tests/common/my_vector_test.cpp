/*
 * Checks TMyVector, a three-component vector whose changing operations work in place and return
 * the vector itself so calls can chain, while a null pointer argument makes a call do nothing or
 * give 0. The tests cover arithmetic, length, normalising, the cross product, copying, division by
 * zero and rotation about the axes or a given axis.
 */
#include "common/my_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Components are compared within 1e-12, which allows for rounding in rotations.
void ExpectNear(const TMyVector& v, double x, double y, double z, const char* what) {
  EXPECT_NEAR(v.X, x, 1e-12) << what;
  EXPECT_NEAR(v.Y, y, 1e-12) << what;
  EXPECT_NEAR(v.Z, z, 1e-12) << what;
}
}  // namespace

TEST(MyVector, ArithmeticInPlace) {
  ExpectNear(TMyVector{}, 0, 0, 0, "default");
  TMyVector a = TMyVector::Create(1, 2, 3), b = TMyVector::Create(4, 5, 6);
  // 1 * 4 + 2 * 5 + 3 * 6 is 32.
  EXPECT_EQ(a.GetDotPV(&b), 32);
  EXPECT_EQ(a.GetDotPV(nullptr), 0);
  ExpectNear(TMyVector{1, 2, 3}.Add(&b), 5, 7, 9, "add");
  ExpectNear(TMyVector{1, 2, 3}.Sub(&b), -3, -3, -3, "sub");
  ExpectNear(TMyVector{1, 2, 3}.SubXYZ(1, 1, 1), 0, 1, 2, "subxyz");
  // Null arguments to Add, Sub and CrossPV leave the vector as it was.
  ExpectNear(TMyVector{1, 2, 3}.Add(nullptr).Sub(nullptr).CrossPV(nullptr), 1, 2, 3, "nothing");
  ExpectNear(TMyVector{1, 2, 3}.Mul(2), 2, 4, 6, "mul");
  ExpectNear(TMyVector{1, 2, 3}.Div(2), 0.5, 1, 1.5, "div");
  ExpectNear(TMyVector{3, 4, 0}.Normalize(), 0.6, 0.8, 0, "normalize");
  EXPECT_EQ((TMyVector{3, 4, 0}.GetLength()), 5);
  EXPECT_EQ((TMyVector{3, 4, 0}.GetLengthSqr()), 25);

  TMyVector x{1, 0, 0}, y{0, 1, 0};
  // CrossPV changes its own vector to x cross y, the z unit vector.
  x.CrossPV(&y);
  ExpectNear(x, 0, 0, 1, "cross");
  ExpectNear(y, 0, 1, 0, "cross leaves its argument");

  // Changing operations give back the very vector, so calls chain.
  TMyVector c{1, 1, 1};
  EXPECT_EQ(&c.Add(&b).Mul(2).Normalize().RotateAroundZ(10).SetXYZ(1, 2, 3), &c);
  // Copy2Vec gives an independent copy: changing it leaves c alone.
  TMyVector copy = c.Copy2Vec();
  copy.SetX(5);
  EXPECT_EQ(copy.X, 5);
  EXPECT_EQ(c.X, 1);

  // Division by zero follows IEEE arithmetic.
  TMyVector d{1, -1, 0};
  d.Div(0);
  EXPECT_EQ(d.X, INFINITY);
  EXPECT_EQ(d.Y, -INFINITY);
  EXPECT_TRUE(std::isnan(d.Z));
}

// A positive angle turns x toward y about Z, z toward x about Y, and y toward z about X.
TEST(MyVector, RotationsAreRightHanded) {
  ExpectNear(TMyVector{1, 0, 0}.RotateAroundZ(90), 0, 1, 0, "z");
  ExpectNear(TMyVector{1, 0, 0}.RotateAroundY(90), 0, 0, -1, "y");
  ExpectNear(TMyVector{0, 1, 0}.RotateAroundX(90), 0, 0, 1, "x");
  TMyVector axis{0, 0, 1};
  TMyVector byAxis = TMyVector{1, 2, 3}.RotateAroundV(&axis, 33);
  TMyVector byZ = TMyVector{1, 2, 3}.RotateAroundZ(33);
  // Around the unit z axis, RotateAroundV must agree with RotateAroundZ.
  ExpectNear(byAxis, byZ.X, byZ.Y, byZ.Z, "axis z");
  // The axis is used as given, not normalised.
  TMyVector doubled{0, 0, 2};
  // With axis k = (0, 0, 2) and cos 180 = -1, the rotation gives v(-1) + k(k.v)(1 - cos) = (-1,
  // -2, -3) + (0, 0, 24), hence z of 21.
  ExpectNear(TMyVector{1, 2, 3}.RotateAroundV(&doubled, 180), -1, -2, 21, "axis (0, 0, 2)");
  ExpectNear(TMyVector{1, 2, 3}.RotateAroundV(nullptr, 90), 1, 2, 3, "no axis");
}
