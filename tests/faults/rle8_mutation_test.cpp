// A bounded, deterministic mutation run over a small well-formed RLE8 bitmap:
// whatever bytes are flipped, inserted, deleted or cut, the decoder either
// gives a whole picture or refuses with BitmapFormatError.
#include "bitmap_file.h"
#include "platform/rle8_bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Three hundred thousand mutated files, so the check below needs more than 30000 refusals.
constexpr int iterations = 300000;
// The fixed seed gives the same mutations on every run, so an iteration number printed by a
// failure names the same file again.
constexpr std::uint64_t mutation_seed = 0xB17F11E5;
// 14 + 40 + 4 x 4 = 70 bytes: the bitmap file header, the info header and four 4-byte palette
// entries, all before the pixel data.
constexpr std::size_t header_and_palette_size = 14 + 40 + 4 * 4;

// Values that sit on the boundaries RLE8 codes and header fields care about.
constexpr std::array<std::uint8_t, 9> telling_bytes{0x00, 0x01, 0x02, 0x03, 0x7F, 0x80, 0xFE, 0xFF, 0x08};

std::vector<std::uint8_t> seed_file() {
    using namespace rle8;
    BitmapFile file;
    file.width = 12;
    file.height = 6;
    // Each row's runs add up to the width of 12: one run of 12, three literal pixels then a run of
    // 9, and 255 % 12 = 3 pixels then 9 more.
    file.stream = join({encoded(12, 1), end_of_line(), absolute({1, 2, 3}), encoded(9, 2), end_of_line(), delta(3, 1),
                        absolute({3, 2, 1, 0}), end_of_line(), encoded(255 % 12, 3), encoded(12 - 255 % 12, 0), end_of_line(),
                        encoded(6, 1), encoded(6, 2), end_of_bitmap()});
    return file.bytes();
}

// Every choice comes from the one seeded engine, so the sequence of mutations depends only on the
// seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // One to four mutations; most land in the pixel data, where the decoder does most of its work.
    void mutate(std::vector<std::uint8_t>& bytes) {
        // The distribution's range is closed, so a file gets from one to four mutations.
        for (int count = between(1, 4); count > 0; --count) {
            mutate_once(bytes);
        }
    }

private:
    // A fresh distribution on each call is cheap; the engine's state is what carries over from
    // draw to draw.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::size_t place(const std::vector<std::uint8_t>& bytes) {
        // Seven draws in ten (0 to 6 of 0 to 9) start past the header and palette; min keeps the
        // start inside a file already cut below 70 bytes.
        const std::size_t start = between(0, 9) < 7 ? std::min(header_and_palette_size, bytes.size()) : 0;
        // The upper bound is bytes.size() itself, one past the last byte: an insert there appends,
        // a cut there leaves the file whole, and the other kinds do nothing.
        return std::uniform_int_distribution<std::size_t>(start, bytes.size())(random_);
    }

    std::uint8_t any_byte() {
        // Half the time a value from the boundary table, otherwise any of the 256 byte values.
        return between(0, 1) == 0 ? telling_bytes[static_cast<std::size_t>(between(0, telling_bytes.size() - 1))]
                                  : static_cast<std::uint8_t>(between(0, 255));
    }

    void mutate_once(std::vector<std::uint8_t>& bytes) {
        const std::size_t at = place(bytes);
        const bool inside = at < bytes.size();
        // Five kinds, equally likely: flip one bit, replace a byte, insert a byte, erase a byte,
        // or cut the file at the position.
        switch (between(0, 4)) {
            case 0:
                if (inside) bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1u << between(0, 7)));
                break;
            case 1:
                if (inside) bytes[at] = any_byte();
                break;
            case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), any_byte()); break;
            case 3:
                if (inside) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            // A cut at position 0 leaves an empty file.
            default: bytes.resize(at); break;
        }
    }

    std::mt19937_64 random_;
};

// The dump goes into failure messages so the exact file that broke can be rebuilt and decoded by
// hand.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char two[4];
        // "%02x " takes three characters plus the terminator, which is why the buffer holds four.
        std::snprintf(two, sizeof two, "%02x ", byte);
        text += two;
    }
    return text;
}

TEST(Rle8Mutation, DecodesWholeOrRefuses) {
    const std::vector<std::uint8_t> original = seed_file();
    // If the seed itself failed to decode, the refusals counted below would say nothing about the
    // mutations.
    ASSERT_NO_THROW(platform::decode_rle8_bitmap(ExactBytes(original).span())) << "the unmutated file must decode";
    Mutator mutator(mutation_seed);
    int refused = 0;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // Each iteration copies the original, so mutations never pile up from one file to the
        // next.
        std::vector<std::uint8_t> bytes = original;
        mutator.mutate(bytes);
        const ExactBytes exact(bytes);
        try {
            const auto bitmap = platform::decode_rle8_bitmap(exact.span());
            // A decode that returns must give a whole picture: positive width and height and
            // exactly width x height pixels.
            ASSERT_TRUE(bitmap.width > 0 && bitmap.height > 0 &&
                        bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
                << "iteration " << iteration << " decoded to " << bitmap.width << " x " << bitmap.height << " with "
                << bitmap.pixels.size() << " pixels from: " << hex(bytes);
        } catch (const platform::BitmapFormatError&) {
            ++refused;
        } catch (const std::exception& error) {
            FAIL() << "iteration " << iteration << " threw " << error.what() << " from: " << hex(bytes);
        }
    }
    // Records the refusal count among the test's properties so it appears in the test report.
    RecordProperty("refused", refused);
    // A run in which nothing is refused would not be exercising the checks at all.
    EXPECT_GT(refused, iterations / 10);
    // If every mutated file were refused, the path that returns a whole picture would go untested.
    EXPECT_LT(refused, iterations);
}

}  // namespace
