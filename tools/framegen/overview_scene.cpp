#include "overview_scene.h"

#include "figure_model.h"
#include "flyer_model.h"
#include "picture_size.h"
#include "placed_mesh.h"
#include "shapes.h"

#include <cmath>

namespace framegen {

namespace {

constexpr Paint strut_paint{RampColour::grey, 0.55};

// Hanging from the flyer: arms bent in front of the body, legs hanging loose.
const FigurePose hanging{
    {LimbPose{{-0.25, 0.1, 1.16}, {-0.13, 0.34, 1.25}}, LimbPose{{0.25, 0.12, 1.17}, {0.12, 0.36, 1.28}}},
    {LimbPose{{-0.11, 0.05, 0.48}, {-0.1, -0.03, 0.08}}, LimbPose{{0.12, 0.13, 0.5}, {0.1, 0.02, 0.1}}},
    Vec3{0, 0.55, -0.8}};

// Drawn along by the flyer: hands on the struts ahead of the head, legs trailing.
const FigurePose flying{
    {LimbPose{{-0.3, 0.1, 1.5}, {-0.2, -0.02, 1.76}}, LimbPose{{0.3, 0.08, 1.52}, {0.2, -0.04, 1.78}}},
    {LimbPose{{-0.1, -0.02, 0.48}, {-0.1, -0.05, 0.07}}, LimbPose{{0.11, 0.04, 0.5}, {0.11, -0.12, 0.1}}},
    Vec3{0, -0.3, -1}};

// Struts from the flyer down to the shoulders carry the figure.
void add_struts(Mesh& mesh, const Pose& flyer) {
    for (const std::size_t side : {0U, 1U}) {
        add_rod(mesh, flyer.apply(flyer_strut_mount(side == 0 ? -1.0 : 1.0)), shoulder(side), 0.014, strut_paint);
    }
}

// The figure with its flyer, in figure coordinates, then placed in the world.
Scene wearer(const FigurePose& pose, const Pose& flyer, bool strapped, const Pose& placement) {
    Scene figure = figure_model(pose);
    const Mesh worn = placed(flyer_model(), flyer);
    figure.essential.insert(figure.essential.end(), worn.begin(), worn.end());
    add_struts(figure.essential, flyer);
    if (strapped) {
        const Mesh strap = chest_strap();
        figure.essential.insert(figure.essential.end(), strap.begin(), strap.end());
    }
    return Scene{placed(figure.essential, placement), placed(figure.peripheral, placement)};
}

Scene hanging_wearer() {
    const Pose flyer{crown_of_head() + Vec3{0, 0, 0.24}};
    const double turn = degrees(-25);
    const Pose placement = pose_facing(Vec3{-1.35, 0, 0.05}, Vec3{std::sin(turn), -std::cos(turn), 0}, Vec3{0, 0, 1});
    return wearer(hanging, flyer, true, placement);
}

// Flying face down, so the world's up is the figure's back; the flyer leans forward towards the head.
Scene flying_wearer() {
    const double lean = degrees(40);
    const Vec3 rotor_axis{0, -std::cos(lean), std::sin(lean)};
    const Pose flyer = pose_facing(crown_of_head() + Vec3{0, -0.2, 0.04}, cross(rotor_axis, Vec3{1, 0, 0}), rotor_axis);
    const double climb = degrees(10);
    const double turn = degrees(-36);
    const Vec3 head_direction = rotated(Vec3{std::cos(climb), 0, std::sin(climb)}, Vec3{0, 0, 1}, turn);
    const Vec3 front = rotated(Vec3{0, 0.2, -1}, Vec3{0, 0, 1}, turn);
    return wearer(flying, flyer, false, pose_facing(Vec3{-0.2, 0.2, 1.0}, front, head_direction));
}

void append(Scene& to, const Scene& from) {
    to.essential.insert(to.essential.end(), from.essential.begin(), from.essential.end());
    to.peripheral.insert(to.peripheral.end(), from.peripheral.begin(), from.peripheral.end());
}

}  // namespace

Scene overview_scene() {
    Scene scene = hanging_wearer();
    append(scene, flying_wearer());
    return scene;
}

Camera overview_camera() {
    return look_at(Vec3{0, -12, 1.3}, Vec3{0, 0, 1.3}, Vec3{0, 0, 1}, 2280, picture_width / 2.0, 230);
}

}  // namespace framegen
