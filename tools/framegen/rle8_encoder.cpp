#include "rle8_encoder.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace framegen {

namespace {

constexpr std::size_t longest_encoded_run = 255;
// An absolute run of odd length needs a padding byte, so it never codes shorter than the even run
// one pixel shorter followed by an encoded run of one pixel. Only even lengths are tried, and the
// stream never needs padding. Lengths 0 to 2 after a zero byte would be escape codes.
constexpr std::size_t shortest_absolute_run = 4;
constexpr std::size_t longest_absolute_run = 254;

// How a row is cut into runs: for each end position, the length and kind of the last run.
struct Step {
    std::size_t cost = std::numeric_limits<std::size_t>::max();
    std::size_t length = 0;
    bool absolute = false;
};

// Shortest coding by dynamic programming over run boundaries.
std::vector<Step> plan_row(std::span<const std::uint8_t> row) {
    std::vector<Step> best(row.size() + 1);
    best[0].cost = 0;
    std::size_t same_run = 0;  // identical pixels ending at the current position
    for (std::size_t end = 1; end <= row.size(); ++end) {
        same_run = (end > 1 && row[end - 1] == row[end - 2]) ? same_run + 1 : 1;
        Step& step = best[end];
        for (std::size_t length = 1; length <= std::min(same_run, longest_encoded_run); ++length) {
            const std::size_t cost = best[end - length].cost + 2;
            if (cost < step.cost) {
                step = Step{cost, length, false};
            }
        }
        for (std::size_t length = shortest_absolute_run; length <= std::min(end, longest_absolute_run); length += 2) {
            const std::size_t cost = best[end - length].cost + 2 + length;
            if (cost < step.cost) {
                step = Step{cost, length, true};
            }
        }
    }
    return best;
}

void append_run(std::span<const std::uint8_t> pixels, bool absolute, std::vector<std::uint8_t>& out) {
    const auto length = static_cast<std::uint8_t>(pixels.size());
    if (!absolute) {
        out.push_back(length);
        out.push_back(pixels.front());
        return;
    }
    out.push_back(0);
    out.push_back(length);
    out.insert(out.end(), pixels.begin(), pixels.end());
}

}  // namespace

void append_rle8_row(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
    const std::vector<Step> best = plan_row(row);
    std::vector<std::pair<std::size_t, const Step*>> runs;  // start and step, last run first
    for (std::size_t end = row.size(); end > 0; end -= best[end].length) {
        runs.emplace_back(end - best[end].length, &best[end]);
    }
    std::for_each(runs.rbegin(), runs.rend(), [&](const auto& run) {
        append_run(row.subspan(run.first, run.second->length), run.second->absolute, out);
    });
}

std::vector<std::uint8_t> encode_rle8(const IndexedImage& image) {
    std::vector<std::uint8_t> out;
    for (int y = image.height() - 1; y >= 0; --y) {
        append_rle8_row(image.row(y), out);
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0);  // end of bitmap after the top row, else end of line
    }
    return out;
}

}  // namespace framegen
