#pragma once

#include "mesh.h"
#include "pose.h"

namespace framegen {

// A straight tube along the pose's local z, centred on its origin. A zero inner radius makes
// a solid cylinder; an angle range short of a full turn makes a cut-open shell whose cut faces
// are closed. Angles run from local x towards local y.
struct TubeShape {
    double inner_radius = 0;
    double outer_radius = 1;
    double length = 1;
    double first_angle = 0;
    double last_angle = 2 * pi;
    int segments = 32;
};

void add_quad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint);

void add_tube(Mesh& mesh, const Pose& pose, const TubeShape& shape, Paint paint);

// A solid round rod from one point to another.
void add_rod(Mesh& mesh, Vec3 from, Vec3 to, double radius, Paint paint);

// A box centred on the pose's origin, half_size along each local axis.
void add_box(Mesh& mesh, const Pose& pose, Vec3 half_size, Paint paint);

// A box from one point to another; its width lies towards width_hint, its thickness square to both.
struct BeamShape {
    double width = 0.1;
    double thickness = 0.1;
    Vec3 width_hint{0, 0, 1};
};

void add_beam(Mesh& mesh, Vec3 from, Vec3 to, const BeamShape& shape, Paint paint);

// An ellipsoid centred on the pose's origin with the given radius along each local axis.
void add_ellipsoid(Mesh& mesh, const Pose& pose, Vec3 radii, Paint paint);

void add_sphere(Mesh& mesh, Vec3 centre, double radius, Paint paint);

}  // namespace framegen
