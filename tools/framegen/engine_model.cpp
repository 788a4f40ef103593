#include "engine_model.h"

#include "shapes.h"

namespace framegen {

namespace {

constexpr double casing_outer_radius = 1.45;
constexpr double casing_inner_radius = 1.32;
constexpr double casing_half_length = 2.7;
constexpr double fin_radius = 1.85;
constexpr double first_fin = 0.4;  // from the middle, leaving room for the spark plugs
constexpr double fin_pitch = 0.24;
constexpr int fins_per_side = 7;
constexpr double liner_outer_radius = 1.2;
constexpr double liner_inner_radius = 1.06;
constexpr double liner_half_length = 2.1;
constexpr double piston_radius = 1.03;
constexpr double piston_crown = 0.2;  // from the middle
constexpr double piston_length = 1.45;
constexpr double gudgeon_position = piston_crown + 0.7 * piston_length;
constexpr double housing_centre = 3.55;  // from the middle to each end housing's axis
constexpr double housing_outer_radius = 0.8;
constexpr double housing_inner_radius = 0.68;
constexpr double housing_height = 0.78;
constexpr double shaft_radius = 0.09;
constexpr double disc_level = 0.12;  // the crank discs' lower face
constexpr double crank_radius = 0.34;
constexpr double crank_angle = degrees(-60);  // how far the crank pins stand from inner dead centre
constexpr double hub_level = 0.86;            // the rotor hubs' lower face
constexpr double blade_length = 7.5;
// Blades stand nearly square to the long axis, so they sweep beside the casing rather than over it.
constexpr double blade_direction = degrees(75);
constexpr double blade_pitch = degrees(30);

// Brass reads as brass only in the bright half of the yellow ramp; steel and the blades keep off
// the lightest greys, which would merge with the white background.
constexpr Paint brass{RampColour::yellow, 1.2};
constexpr Paint steel{RampColour::grey, 0.8};
constexpr Paint liner_paint{RampColour::grey, 0.65};
constexpr Paint blade_paint{RampColour::grey, 0.62};
constexpr Paint ring_groove{RampColour::blue, 0.55};

const Vec3 long_axis{1, 0, 0};
const Vec3 side_axis{0, 1, 0};
const Vec3 shaft_axis{0, 0, 1};

// Both ends are alike, turned half a turn about the middle shaft line as in a tandem flyer.
Vec3 at_end(double end, Vec3 p) { return Vec3{end * p.x, end * p.y, p.z}; }

Vec3 end_axis_foot(double end) { return at_end(end, Vec3{housing_centre, 0, 0}); }

// A round part centred on the long axis at x.
Pose on_long_axis(double x) { return pose_along(Vec3{x, 0, 0}, long_axis, side_axis); }

// A round part upright like the rotor shafts, centred at `centre`.
Pose upright_at(Vec3 centre) { return pose_along(centre, shaft_axis, long_axis); }

TubeShape solid(double radius, double length, int segments) {
    return TubeShape{0, radius, length, 0, 2 * pi, segments};
}

TubeShape ring(double inner, double outer, double length, int segments) {
    return TubeShape{inner, outer, length, 0, 2 * pi, segments};
}

// A shell about the long axis keeping only its upper half: the cut-away view.
TubeShape upper_half(double inner, double outer, double length, int segments) {
    return TubeShape{inner, outer, length, 0, pi, segments};
}

void add_casing(Mesh& mesh) {
    add_tube(mesh, on_long_axis(0), upper_half(casing_inner_radius, casing_outer_radius, 2 * casing_half_length, 36),
             RampColour::cyan);
    for (int i = 0; i < fins_per_side; ++i) {
        for (const double end : {-1.0, 1.0}) {
            add_tube(mesh, on_long_axis(end * (first_fin + fin_pitch * i)),
                     upper_half(casing_outer_radius, fin_radius, 0.08, 36), RampColour::cyan);
        }
    }
}

void add_piston(Mesh& mesh, double end) {
    add_tube(mesh, on_long_axis(end * (piston_crown + piston_length / 2)), solid(piston_radius, piston_length, 28),
             RampColour::blue);
    for (int groove = 1; groove <= 3; ++groove) {
        add_tube(mesh, on_long_axis(end * (piston_crown + 0.12 * groove)), solid(piston_radius + 0.01, 0.04, 28),
                 ring_groove);
    }
    add_tube(mesh, pose_along(Vec3{end * gudgeon_position, 0, 0}, side_axis, shaft_axis),
             solid(0.08, 2 * piston_radius + 0.04, 12), steel);
}

void add_cylinder_and_pistons(Mesh& mesh) {
    add_tube(mesh, on_long_axis(0), upper_half(liner_inner_radius, liner_outer_radius, 2 * liner_half_length, 28),
             liner_paint);
    for (const double end : {-1.0, 1.0}) {
        add_piston(mesh, end);
    }
}

void add_spark_plug(Mesh& mesh, double side) {
    const auto section = [&](double from, double to, double radius, int segments) {
        add_tube(mesh, pose_along(Vec3{0, side * (from + to) / 2, 0}, side_axis, long_axis),
                 solid(radius, to - from, segments), brass);
    };
    section(liner_outer_radius - 0.1, 1.5, 0.14, 16);
    section(1.5, 1.7, 0.26, 6);  // the hexagon a spanner takes
    section(1.7, 1.94, 0.15, 16);
    section(1.94, 2.0, 0.2, 16);
    section(2.0, 2.1, 0.09, 12);
}

void add_crank_drive(Mesh& mesh, double end) {
    const Vec3 pin = end_axis_foot(end) + at_end(end, rotated(Vec3{-crank_radius, 0, 0}, shaft_axis, crank_angle));
    const Vec3 gudgeon = at_end(end, Vec3{gudgeon_position, 0, 0});
    add_tube(mesh, upright_at(end_axis_foot(end) + Vec3{0, 0, disc_level + 0.05}), solid(0.48, 0.1, 32), brass);
    add_tube(mesh, upright_at(pin + Vec3{0, 0, 0.06}), solid(0.07, 0.14, 12), brass);
    add_beam(mesh, gudgeon, pin, BeamShape{0.14, 0.07, side_axis}, RampColour::red);
    add_tube(mesh, upright_at(pin), ring(0.07, 0.15, 0.09, 16), RampColour::red);
    add_tube(mesh, upright_at(gudgeon), ring(0.08, 0.13, 0.09, 16), RampColour::red);
}

void add_ball_bearing(Mesh& mesh, Vec3 centre) {
    add_tube(mesh, upright_at(centre), ring(shaft_radius, 0.14, 0.1, 20), steel);
    add_tube(mesh, upright_at(centre), ring(0.26, 0.32, 0.1, 24), steel);
    for (int ball = 0; ball < 8; ++ball) {
        add_sphere(mesh, centre + rotated(Vec3{0.2, 0, 0}, shaft_axis, ball * pi / 4), 0.06, steel);
    }
}

void add_end_housing(Mesh& mesh, double end) {
    const Vec3 foot = end_axis_foot(end);
    add_tube(mesh, upright_at(foot + Vec3{0, 0, housing_height / 2}),
             ring(housing_inner_radius, housing_outer_radius, housing_height, 40), RampColour::green);
    add_tube(mesh, upright_at(foot + Vec3{0, 0, housing_height - 0.06}), ring(0.32, housing_inner_radius, 0.12, 40),
             RampColour::green);
    add_ball_bearing(mesh, foot + Vec3{0, 0, housing_height - 0.06});
    add_ball_bearing(mesh, foot + Vec3{0, 0, 0.35});
    add_tube(mesh, upright_at(foot + Vec3{0, 0, (disc_level + hub_level) / 2}),
             solid(shaft_radius, hub_level - disc_level, 16), brass);
}

void add_rotor_hub(Mesh& mesh, double end) {
    add_tube(mesh, upright_at(end_axis_foot(end) + Vec3{0, 0, hub_level + 0.1}), solid(0.3, 0.2, 24), steel);
    add_tube(mesh, upright_at(end_axis_foot(end) + Vec3{0, 0, hub_level + 0.24}), solid(0.16, 0.08, 16), steel);
}

void add_rotor_blades(Mesh& mesh, double end) {
    const Vec3 hub = end_axis_foot(end) + Vec3{0, 0, hub_level + 0.1};
    const Vec3 along = at_end(end, rotated(long_axis, shaft_axis, blade_direction));
    for (const double blade : {-1.0, 1.0}) {
        const Vec3 chord = rotated(cross(shaft_axis, along), along, blade * blade_pitch);
        add_beam(mesh, hub + along * (blade * 0.25), hub + along * (blade * blade_length), BeamShape{0.22, 0.05, chord},
                 blade_paint);
    }
}

}  // namespace

Scene engine_model() {
    Scene scene;
    add_casing(scene.essential);
    add_cylinder_and_pistons(scene.essential);
    for (const double end : {-1.0, 1.0}) {
        add_spark_plug(scene.essential, end);
        add_crank_drive(scene.essential, end);
        add_end_housing(scene.essential, end);
        add_rotor_hub(scene.essential, end);
        add_rotor_blades(scene.peripheral, end);
    }
    return scene;
}

}  // namespace framegen
