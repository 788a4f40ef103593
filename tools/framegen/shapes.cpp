/*
 * Builds triangle meshes of simple solids by pushing quads, each split into two triangles, onto a
 * shared mesh. A tube is made of angular segments, each giving an outer wall, an optional inner
 * wall and two end rings, with flat faces closing a partial sweep. Rods and beams place a tube or
 * box on a pose aimed from one point to another. Ellipsoids are latitude-longitude grids. Every
 * point is built in local coordinates and moved into place through the pose.
 */
#include "shapes.h"

#include <cmath>

namespace framegen {

namespace {

// Gives the point at the given angle on a circle of the given radius in the local plane at height
// z, mapped through the pose.
Vec3 on_circle(const Pose& pose, double radius, double angle, double z) {
    return pose.apply(Vec3{radius * std::cos(angle), radius * std::sin(angle), z});
}

void add_tube_segment(Mesh& mesh, const Pose& pose, const TubeShape& shape, double a0, double a1, Paint paint) {
    const double h = shape.length / 2;
    const double ri = shape.inner_radius;
    const double ro = shape.outer_radius;
    add_quad(mesh, on_circle(pose, ro, a0, -h), on_circle(pose, ro, a1, -h), on_circle(pose, ro, a1, h),
             on_circle(pose, ro, a0, h), paint);
    // A solid cylinder has no inner wall. Its end quads still run from radius 0, so their first
    // and last corners coincide, one triangle of each has zero area, and the rasteriser skips it.
    if (ri > 0) {
        add_quad(mesh, on_circle(pose, ri, a0, -h), on_circle(pose, ri, a1, -h), on_circle(pose, ri, a1, h),
                 on_circle(pose, ri, a0, h), paint);
    }
    for (const double z : {-h, h}) {
        add_quad(mesh, on_circle(pose, ri, a0, z), on_circle(pose, ro, a0, z), on_circle(pose, ro, a1, z),
                 on_circle(pose, ri, a1, z), paint);
    }
}

// Adds a flat rectangle across the wall at one angle, spanning both radii and the full length, to
// close one end of a cut-open shell.
void add_cut_face(Mesh& mesh, const Pose& pose, const TubeShape& shape, double angle, Paint paint) {
    const double h = shape.length / 2;
    add_quad(mesh, on_circle(pose, shape.inner_radius, angle, -h), on_circle(pose, shape.outer_radius, angle, -h),
             on_circle(pose, shape.outer_radius, angle, h), on_circle(pose, shape.inner_radius, angle, h), paint);
}

}  // namespace

void add_quad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
    // The quad is split along the a-c diagonal. Its corners must be given in order round the quad,
    // or the two triangles would cross instead of tiling it.
    mesh.push_back(Triangle{{a, b, c}, paint});
    mesh.push_back(Triangle{{a, c, d}, paint});
}

void add_tube(Mesh& mesh, const Pose& pose, const TubeShape& shape, Paint paint) {
    // For example, a half turn in 32 segments gives steps of pi/32 radians.
    const double step = (shape.last_angle - shape.first_angle) / shape.segments;
    for (int i = 0; i < shape.segments; ++i) {
        const double a0 = shape.first_angle + step * i;
        add_tube_segment(mesh, pose, shape, a0, a0 + step, paint);
    }
    // Cut faces are added only when the sweep falls short of a full turn, because a full turn
    // closes on itself.
    if (shape.last_angle - shape.first_angle < 2 * pi) {
        add_cut_face(mesh, pose, shape, shape.first_angle, paint);
        add_cut_face(mesh, pose, shape, shape.last_angle, paint);
    }
}

void add_rod(Mesh& mesh, Vec3 from, Vec3 to, double radius, Paint paint) {
    const Vec3 along = to - from;
    // Uses z as the hint unless the rod lies within about 26 degrees of the z axis (|z| at least
    // 0.9 of the length), where x is used instead. This keeps the hint well away from the rod's
    // own direction.
    const Vec3 hint = std::abs(along.z) < 0.9 * length(along) ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    // Inner radius 0 and a full turn make a closed solid cylinder of 14 segments, centred halfway
    // between the ends.
    add_tube(mesh, pose_along(lerp(from, to, 0.5), along, hint), TubeShape{0, radius, length(along), 0, 2 * pi, 14},
             paint);
}

void add_box(Mesh& mesh, const Pose& pose, Vec3 half_size, Paint paint) {
    const auto corner = [&](double sx, double sy, double sz) {
        return pose.apply(Vec3{sx * half_size.x, sy * half_size.y, sz * half_size.z});
    };
    // Each pass adds the faces at s on x, y and z in turn, so the two passes give six faces.
    for (const double s : {-1.0, 1.0}) {
        add_quad(mesh, corner(s, -1, -1), corner(s, 1, -1), corner(s, 1, 1), corner(s, -1, 1), paint);
        add_quad(mesh, corner(-1, s, -1), corner(1, s, -1), corner(1, s, 1), corner(-1, s, 1), paint);
        add_quad(mesh, corner(-1, -1, s), corner(1, -1, s), corner(1, 1, s), corner(-1, 1, s), paint);
    }
}

void add_beam(Mesh& mesh, Vec3 from, Vec3 to, const BeamShape& shape, Paint paint) {
    const Pose pose = pose_along(lerp(from, to, 0.5), to - from, shape.width_hint);
    // The pose's local z runs from `from` to `to`, so half the beam's length goes on z. Half the
    // width and half the thickness go on the other two local axes.
    add_box(mesh, pose, Vec3{shape.width / 2, shape.thickness / 2, length(to - from) / 2}, paint);
}

void add_ellipsoid(Mesh& mesh, const Pose& pose, Vec3 radii, Paint paint) {
    constexpr int rings = 10;
    constexpr int sectors = 16;
    const auto point = [&](int ring, int sector) {
        // The polar angle runs from 0 at the +z pole to pi at the -z pole. At rings 0 and 10 all
        // sectors meet in one point, so quads touching a pole have one zero-area triangle.
        const double polar = pi * ring / rings;
        // Sector 16 gives an azimuth of 2 pi, the same place as sector 0, which closes the seam.
        const double azimuth = 2 * pi * sector / sectors;
        return pose.apply(Vec3{radii.x * std::sin(polar) * std::cos(azimuth),
                               radii.y * std::sin(polar) * std::sin(azimuth), radii.z * std::cos(polar)});
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int sector = 0; sector < sectors; ++sector) {
            add_quad(mesh, point(ring, sector), point(ring + 1, sector), point(ring + 1, sector + 1),
                     point(ring, sector + 1), paint);
        }
    }
}

void add_sphere(Mesh& mesh, Vec3 centre, double radius, Paint paint) {
    add_ellipsoid(mesh, Pose{centre}, Vec3{radius, radius, radius}, paint);
}

}  // namespace framegen
