/*
 * Places the engine once, then for each loop picture renders it with that picture's camera into a
 * shading buffer. Each pixel a surface hit is mapped onto the shared ramps; pixels left empty stay
 * white.
 */
#include "loop_picture.h"

#include "engine_model.h"
#include "loop_views.h"
#include "palette.h"
#include "picture_size.h"
#include "placed_mesh.h"
#include "renderer.h"

namespace framegen {

Scene placed_engine() {
    const Scene model = engine_model();
    const Pose pose = engine_placement();
    // Both meshes get the same pose so that the essential and peripheral parts stay together.
    return Scene{placed(model.essential, pose), placed(model.peripheral, pose)};
}

IndexedImage render_loop_picture(const Scene& engine, int picture) {
    const Camera camera = loop_camera(picture);
    const Lighting lighting;
    ShadedBuffer buffer(picture_width, picture_height);
    render(engine.essential, camera, lighting, buffer);
    render(engine.peripheral, camera, lighting, buffer);
    // The image starts as all white; only pixels where the buffer holds a fragment are overwritten
    // below.
    IndexedImage image(picture_width, picture_height, white_index);
    for (int y = 0; y < picture_height; ++y) {
        for (int x = 0; x < picture_width; ++x) {
            if (const auto fragment = buffer.at(x, y)) {
                image.at(x, y) = shade(fragment->hue, fragment->intensity);
            }
        }
    }
    return image;
}

}  // namespace framegen
