/*
 * Implements TMyVector's in-place arithmetic: each changing method computes the new components and
 * writes them through SetXYZ, then returns the vector so calls chain. A null pointer argument
 * leaves the vector as it is. Rotations convert degrees with CosDeg and SinDeg.
 */
#include "common/my_vector.h"

#include <cmath>

#include "common/geometry.h"

TMyVector TMyVector::Create(double x, double y, double z) {
  return TMyVector{x, y, z};
}

TMyVector& TMyVector::SetXYZ(double x, double y, double z) {
  X = x;
  Y = y;
  Z = z;
  return *this;
}

TMyVector& TMyVector::Set(const TMyVector* v) {
  if (v) SetXYZ(v->X, v->Y, v->Z);
  return *this;
}

TMyVector& TMyVector::Add(const TMyVector* v) {
  if (v) SetXYZ(X + v->X, Y + v->Y, Z + v->Z);
  return *this;
}

TMyVector& TMyVector::Sub(const TMyVector* v) {
  if (v) SetXYZ(X - v->X, Y - v->Y, Z - v->Z);
  return *this;
}

TMyVector& TMyVector::SubXYZ(double x, double y, double z) {
  return SetXYZ(X - x, Y - y, Z - z);
}

double TMyVector::GetDotPV(const TMyVector* v) const {
  if (!v) return 0;
  return X * v->X + Y * v->Y + Z * v->Z;
}

// All three results are computed from the old components before SetXYZ writes any of them, so no
// term reads a value already changed; (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1).
TMyVector& TMyVector::CrossPV(const TMyVector* v) {
  if (v) SetXYZ(Y * v->Z - Z * v->Y, Z * v->X - X * v->Z, X * v->Y - Y * v->X);
  return *this;
}

TMyVector& TMyVector::Mul(double f) {
  return SetXYZ(X * f, Y * f, Z * f);
}

TMyVector& TMyVector::Div(double f) {
  return Mul(1.0 / f);
}

TMyVector& TMyVector::Normalize() {
  return Mul(1.0 / GetLength());
}

// With a = 90, (0, 1, 0) turns into about (0, 0, 1), and X is untouched.
TMyVector& TMyVector::RotateAroundX(double a) {
  double c = CosDeg(a), s = SinDeg(a);
  return SetXYZ(X, Y * c - Z * s, Y * s + Z * c);
}

TMyVector& TMyVector::RotateAroundY(double a) {
  double c = CosDeg(a), s = SinDeg(a);
  return SetXYZ(X * c + Z * s, Y, -X * s + Z * c);
}

TMyVector& TMyVector::RotateAroundZ(double a) {
  double c = CosDeg(a), s = SinDeg(a);
  return SetXYZ(X * c - Y * s, X * s + Y * c, Z);
}

// The rotation matrix is built from the axis components with t = 1 - cos a; a = 0 gives c = 1 and
// t = 0, which is the identity for any axis.
TMyVector& TMyVector::RotateAroundV(const TMyVector* axis, double a) {
  if (!axis) return *this;
  double c = CosDeg(a), s = SinDeg(a), t = 1 - c;
  double u = axis->X, v = axis->Y, w = axis->Z;
  return SetXYZ((c + t * u * u) * X + (t * u * v - s * w) * Y + (t * u * w + s * v) * Z,
                (t * u * v + s * w) * X + (c + t * v * v) * Y + (t * v * w - s * u) * Z,
                (t * u * w - s * v) * X + (t * v * w + s * u) * Y + (c + t * w * w) * Z);
}

double TMyVector::GetLength() const {
  return std::sqrt(GetLengthSqr());
}

double TMyVector::GetLengthSqr() const {
  return X * X + Y * Y + Z * Z;
}
