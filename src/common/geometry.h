// Plane geometry shared by the track, ship and weapon code. Positions are track units, x grows
// to the right and y downward; angles are degrees, 0 along +x and 90 along +y, so they grow
// clockwise on the screen. Points and headings come as floats, results are doubles.
#pragma once

#include "common/intercept_point.h"
#include "common/my_vector.h"

// Sine and cosine of an angle in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);

// The two-argument arc tangent in degrees, -180 to 180.
double Atan2Deg(double y, double x);

// The distance between (x1, y1) and (x2, y2).
double GetDistance(float x1, float y1, float x2, float y2);

// The direction from point 1 to point 2, from 0 up to 360; 0 for equal points.
double GetDirection(float x1, float y1, float x2, float y2);

// The turn from heading a to heading b, -180 to 180 and positive toward larger angles; its
// magnitude when absolute is not 0.
double GetDiffBetweenTwoAngles(float a, float b, int absolute);

// u.X * v.Y - u.Y * v.X.
double perp_dot(const TMyVector& u, const TMyVector& v);

// Where segment A-B meets segment C-D. intercept is 1 when they cross (ends included); for
// parallel or collinear segments, or one of zero length, every field is 0.
TInterceptPoint Lines_Intersect(float ax, float ay, float bx, float by, float cx, float cy,
                                float dx, float dy);

// Turns (x, y) inside a size x size cell by a quarter turn clockwise on the screen,
// (x, y) -> (size - y, x), once for each of angle > 0, > 90 and > 180.
void DoXYRotation(double& x, double& y, double angle, int size);
