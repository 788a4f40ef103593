/*
 * Renders the overview still and all loop pictures concurrently, one async task per picture, then
 * pairs each result with its palette.
 */
#include "frame_set.h"

#include "loop_picture.h"
#include "overview_picture.h"

#include <future>

namespace framegen {

std::vector<Frame> render_frames() {
    const Scene engine = placed_engine();
    // Each picture renders on its own: no state is shared but the read-only engine.
    std::vector<std::future<IndexedImage>> pending;
    pending.push_back(std::async(std::launch::async, render_overview_picture));
    for (int picture = 1; picture < frame_count; ++picture) {
        // engine is captured by reference; this holds up because every future is collected with
        // get() before render_frames returns.
        pending.push_back(std::async(std::launch::async, [&engine, picture] {
            return render_loop_picture(engine, picture);
        }));
    }
    std::vector<Frame> frames;
    // Results are collected in launch order, so the frames come out in picture index order however
    // the threads finish.
    frames.push_back(Frame{pending.front().get(), overview_palette()});
    for (std::size_t i = 1; i < pending.size(); ++i) {
        frames.push_back(Frame{pending[i].get(), loop_palette()});
    }
    return frames;
}

}  // namespace framegen
