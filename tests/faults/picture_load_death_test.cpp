// A picture the window description names that cannot be used must stop the
// program while the window is built, before anything is shown, with a message
// naming the picture and a non-zero status.
#include "bitmap_file.h"
#include "case_name.h"
#include "viewer/flyer_window.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int frame_width = 1000;
constexpr int frame_height = 500;

BitmapFile frame(int width = frame_width, int height = frame_height) {
    BitmapFile file;
    file.width = width;
    file.height = height;
    file.stream = rle8::striped(width, height);
    return file;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// An 8-bit file with a palette, stored uncompressed or by another method.
BitmapFile with_compression(std::uint32_t compression) {
    BitmapFile file = frame();
    file.compression = compression;
    return file;
}

BitmapFile with_depth(std::uint16_t bits_per_pixel, std::uint32_t compression) {
    BitmapFile file = frame();
    file.bits_per_pixel = bits_per_pixel;
    file.compression = compression;
    file.colours_used = bits_per_pixel <= 8 ? 1u << bits_per_pixel : 0;
    file.palette_entries_written = bits_per_pixel <= 8 ? 1u << bits_per_pixel : 0;
    return file;
}

// The first row's last run, 1000 - 3 x 255 pixels, one pixel longer.
BitmapFile with_first_row_one_pixel_too_long() {
    BitmapFile file = frame();
    file.stream[6] = static_cast<std::uint8_t>(file.stream[6] + 1);
    return file;
}

// How a case puts its picture at the path: writes bytes, makes a directory, or leaves nothing.
using Fixture = std::function<void(const fs::path&)>;

Fixture bytes(std::vector<std::uint8_t> content) {
    return [content](const fs::path& path) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                    static_cast<std::streamsize>(content.size()));
    };
}

Fixture bitmap(const BitmapFile& file) {
    return bytes(file.bytes());
}

struct FaultCase {
    std::string name;
    int image_index;  // the image control whose picture is broken
    Fixture make;
    std::string reason;  // what the message must say about the picture (an extended regex)
    std::string source = {};  // where the picture is looked for, if not at the fixture's path
};

void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

const std::vector<FaultCase> fault_cases = {
    {"missing", 0, [](const fs::path&) {}, "(read|open|exist|found)"},
    {"missing_resource", 19, [](const fs::path&) {}, "(read|open|exist|found)", ":/frames/25.bmp"},
    {"directory", 5, [](const fs::path& path) { fs::create_directories(path); }, "(read|open|director|empty)"},
    {"empty", 24, bytes({}), "empty"},
    {"truncated_in_file_header", 1, bytes(cut(frame().bytes(), 9)), "(short|truncat|cut)"},
    {"truncated_in_info_header", 2, bytes(cut(frame().bytes(), 40)), "(short|truncat|cut)"},
    {"truncated_in_palette", 3, bytes(cut(frame().bytes(), 60)), "(short|truncat|cut)"},
    {"truncated_in_pixels", 12, bytes(cut(frame().bytes(), frame().bytes().size() / 2)), "(short|truncat|cut)"},
    {"not_a_bitmap", 4, bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}), "not a bitmap"},
    {"text", 6, bytes({'z', 'a', 'z', 'a', 'v', '\n'}), "not a bitmap"},
    {"narrower", 7, bitmap(frame(999, 500)), "999 x 500"},
    {"shorter", 8, bitmap(frame(1000, 499)), "1000 x 499"},
    {"turned", 9, bitmap(frame(500, 1000)), "500 x 1000"},
    {"top_down", 10, bitmap(frame(1000, -500)), "(size|-500)"},
    {"depth_24", 11, bitmap(with_depth(24, 0)), "24 bits"},
    {"depth_4_rle4", 13, bitmap(with_depth(4, 2)), "4 bits"},
    {"depth_1", 14, bitmap(with_depth(1, 0)), "1 bits"},
    {"uncompressed_8_bit", 15, bitmap(with_compression(0)), "(RLE8|compress)"},
    {"rle4_compression_8_bit", 16, bitmap(with_compression(2)), "(RLE8|compress)"},
    {"bitfields_8_bit", 17, bitmap(with_compression(3)), "(RLE8|compress)"},
    {"run_past_row_end", 18, bitmap(with_first_row_one_pixel_too_long()), "row"},
};

// The program's description with all 25 image controls on one well-formed picture, written there.
WindowDescription all_pictures_at(const fs::path& good) {
    bitmap(frame())(good);
    WindowDescription description = standard_description();
    description.images.picture_sources.assign(25, good.string());
    return description;
}

std::string regex_escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

bool exited_with_failure(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

class PictureLoadDeathTest : public testing::TestWithParam<FaultCase> {
protected:
    // The same path in the parent and in the re-run child that dies.
    fs::path fixture_directory() const {
        return fs::path(testing::TempDir()) / ("zazav-faults-" + GetParam().name);
    }

    // Every picture well formed but the one the case breaks.
    WindowDescription description() const {
        const fs::path directory = fixture_directory();
        fs::remove_all(directory);
        fs::create_directories(directory);
        WindowDescription description = all_pictures_at(directory / "good.bmp");
        GetParam().make(directory / "broken.bmp");
        const std::string& source = GetParam().source;
        description.images.picture_sources[static_cast<std::size_t>(GetParam().image_index)] =
            source.empty() ? (directory / "broken.bmp").string() : source;
        return description;
    }
};

TEST_P(PictureLoadDeathTest, StopsWhileTheWindowIsBuilt) {
    const FaultCase& c = GetParam();
    const WindowDescription broken = description();
    const std::string message = "picture \"" + regex_escaped(broken.images.picture_sources[static_cast<std::size_t>(c.image_index)]) +
                                "\" of image control " + std::to_string(c.image_index) + " .*" + c.reason;
    EXPECT_EXIT(
        {
            Zidade_Dudiz window(broken);
            window.show();  // only reached if the broken picture went unnoticed
            std::exit(EXIT_SUCCESS);
        },
        exited_with_failure, message);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureLoadDeathTest, testing::ValuesIn(fault_cases), case_name<FaultCase>);

// The cases above fail for their fault alone: the same fixtures, unbroken, build a window.
TEST(PictureLoad, WellFormedFixturesBuildTheWindow) {
    const fs::path directory = fs::path(testing::TempDir()) / "zazav-faults-well-formed";
    fs::create_directories(directory);
    Zidade_Dudiz window(all_pictures_at(directory / "good.bmp"));
    for (std::int16_t i = 0; i < 25; ++i) {
        EXPECT_FALSE(window.Image1(i).picture().empty()) << "image control " << i;
    }
    EXPECT_TRUE(window.Picture1.picture().empty()) << "nothing is shown before activation";
}

}  // namespace
