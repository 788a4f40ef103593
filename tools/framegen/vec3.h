/*
 * Defines a small 3D vector value type with arithmetic, dot and cross products, length,
 * normalising, linear interpolation and rotation about an axis. It also supplies pi and a
 * degree-to-radian conversion used by the shape builders.
 */
#pragma once

#include <cmath>

namespace framegen {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(double s, Vec3 a) { return a * s; }
};

constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Right-handed: the cross product of x and y is z.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }

// Scales by 1 / length, so the vector must have non-zero length. flat_intensity tests its normal
// for zero before calling this.
inline Vec3 normalized(Vec3 a) { return a * (1.0 / length(a)); }

// t of 0 gives a, 1 gives b, and 0.5 the midpoint, as add_rod and add_beam use.
constexpr Vec3 lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

// Turns v about a unit axis by angle radians, right-handed (Rodrigues' formula).
inline Vec3 rotated(Vec3 v, Vec3 axis, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1 - c));
}

inline constexpr double pi = 3.14159265358979323846;

// Converts degrees to radians; for example, degrees(90) is pi / 2.
constexpr double degrees(double value) { return value * pi / 180.0; }

}  // namespace framegen
