/*
 * Builds a jointed mannequin out of ellipsoids, rods and spheres. The head and trunk come from
 * fixed constants and go into the scene's essential mesh. The arms, hands, legs and feet are built
 * from the joint positions in a FigurePose and go into the peripheral mesh. shoulder and
 * crown_of_head read the same constants the body is drawn from, so anything fastened at those
 * points lines up with the drawn figure.
 */
#include "figure_model.h"

#include "shapes.h"

namespace framegen {

namespace {

constexpr Paint skin{RampColour::grey};
constexpr Paint strap_leather{RampColour::red, 0.75};

constexpr Vec3 head_centre{0, 0, 1.66};
constexpr Vec3 head_radii{0.092, 0.105, 0.122};

// Side 0 maps to -x and any other index to +x; for example, shoulder(0) is at x = -0.2 and
// shoulder(1) at x = 0.2.
double side_sign(std::size_t side) { return side == 0 ? -1.0 : 1.0; }

Vec3 hip(std::size_t side) { return Vec3{side_sign(side) * 0.095, 0, 0.9}; }

void add_trunk(Mesh& mesh) {
    add_ellipsoid(mesh, Pose{head_centre}, head_radii, skin);
    add_rod(mesh, Vec3{0, 0, 1.44}, Vec3{0, 0, 1.57}, 0.045, skin);
    add_ellipsoid(mesh, Pose{Vec3{0, 0, 1.3}}, Vec3{0.17, 0.1, 0.19}, skin);
    add_ellipsoid(mesh, Pose{Vec3{0, 0, 1.09}}, Vec3{0.125, 0.085, 0.12}, skin);
    add_ellipsoid(mesh, Pose{Vec3{0, 0, 0.94}}, Vec3{0.16, 0.1, 0.1}, skin);
}

// Two segments joined by ball joints, like an artist's wooden mannequin.
void add_limb(Mesh& mesh, Vec3 root, const LimbPose& limb, double root_radius, double end_radius) {
    // The second segment is as thick as the mean of the two radii; an arm's 0.045 and 0.032 give
    // 0.0385.
    const double middle_radius = (root_radius + end_radius) / 2;
    // Each joint sphere is a little wider than the rod it starts, so that rod's end sits inside
    // the sphere.
    add_sphere(mesh, root, root_radius * 1.15, skin);
    add_rod(mesh, root, limb.middle, root_radius, skin);
    add_sphere(mesh, limb.middle, middle_radius * 1.2, skin);
    add_rod(mesh, limb.middle, limb.end, middle_radius, skin);
    add_sphere(mesh, limb.end, end_radius, skin);
}

void add_hand(Mesh& mesh, const LimbPose& arm) {
    // The hand is centred 0.07 beyond the wrist along the forearm's direction, and its long 0.075
    // radius lies along that direction.
    const Vec3 along = normalized(arm.end - arm.middle);
    add_ellipsoid(mesh, pose_along(arm.end + along * 0.07, along, Vec3{1, 0, 0}), Vec3{0.03, 0.045, 0.075}, skin);
}

void add_foot(Mesh& mesh, const LimbPose& leg, Vec3 toes) {
    // The foot follows pose.toes, not the shin; its centre is 0.09 from the ankle in that
    // direction.
    const Vec3 along = normalized(toes);
    add_ellipsoid(mesh, pose_along(leg.end + along * 0.09, along, Vec3{0, 0, 1}), Vec3{0.045, 0.04, 0.12}, skin);
}

}  // namespace

Vec3 shoulder(std::size_t side) { return Vec3{side_sign(side) * 0.2, 0, 1.42}; }

Vec3 crown_of_head() { return head_centre + Vec3{0, 0, head_radii.z}; }

Scene figure_model(const FigurePose& pose) {
    Scene figure;
    add_trunk(figure.essential);
    for (const std::size_t side : {0U, 1U}) {
        add_limb(figure.peripheral, shoulder(side), pose.arms[side], 0.045, 0.032);
        add_hand(figure.peripheral, pose.arms[side]);
        add_limb(figure.peripheral, hip(side), pose.legs[side], 0.07, 0.045);
        add_foot(figure.peripheral, pose.legs[side], pose.toes);
    }
    return figure;
}

Mesh chest_strap() {
    Mesh strap;
    // Placed at chest height, close to the chest ellipsoid centred at z = 1.3, so it shows across
    // the front of the body.
    add_box(strap, Pose{Vec3{0, 0, 1.28}}, Vec3{0.18, 0.112, 0.03}, strap_leather);
    return strap;
}

}  // namespace framegen
