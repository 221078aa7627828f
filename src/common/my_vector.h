// TMyVector: three Double components with vector arithmetic in place. Angles are in degrees.
// Operations that change the vector return it, so calls chain; an operation that takes another
// vector takes it by pointer, and nullptr (no vector) leaves this vector as it is.
#pragma once

struct TMyVector {
  double X = 0;
  double Y = 0;
  double Z = 0;

  // A new vector (x, y, z).
  static TMyVector Create(double x, double y, double z);

  TMyVector& SetXYZ(double x, double y, double z);
  // Copies v's components (nothing for nullptr).
  TMyVector& Set(const TMyVector* v);
  TMyVector& Add(const TMyVector* v);
  TMyVector& Sub(const TMyVector* v);
  TMyVector& SubXYZ(double x, double y, double z);
  // The dot product over the three components; 0 for nullptr.
  double GetDotPV(const TMyVector* v) const;
  // Becomes the cross product of this vector and v.
  TMyVector& CrossPV(const TMyVector* v);
  TMyVector& Mul(double f);
  // Multiplies by 1/f (IEEE: f = 0 gives infinities and NaN).
  TMyVector& Div(double f);
  // Multiplies by 1/length (the zero vector becomes NaN).
  TMyVector& Normalize();
  // Right-handed rotations about the axes.
  TMyVector& RotateAroundX(double a);
  TMyVector& RotateAroundY(double a);
  TMyVector& RotateAroundZ(double a);
  // Rotation about the axis vector, which is not normalised: a pure rotation only for an axis
  // of length 1. Nothing for nullptr.
  TMyVector& RotateAroundV(const TMyVector* axis, double a);
  // A new vector with this vector's components.
  TMyVector Copy2Vec() const { return *this; }
  double GetX() const { return X; }
  double GetY() const { return Y; }
  double GetZ() const { return Z; }
  double GetLength() const;
  double GetLengthSqr() const;
  void SetX(double value) { X = value; }
  void SetY(double value) { Y = value; }
  void SetZ(double value) { Z = value; }
};
