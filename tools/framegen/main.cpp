// Renders the viewer's 25 pictures and writes them as RLE8 bitmaps 0.bmp to 24.bmp.
#include "command_line.h"
#include "contact_sheet.h"
#include "frame_set.h"
#include "rle8_bitmap_writer.h"

#include <fstream>
#include <iostream>
#include <span>
#include <string>

namespace {

// Binary mode writes the bytes untranslated. The stream state after the write reports both a file
// that failed to open and a write that failed.
bool write_file(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool write_bitmaps(const std::vector<framegen::Frame>& frames, const std::filesystem::path& directory) {
    // This overload throws std::filesystem::filesystem_error if the directories cannot be made; it
    // does not return false.
    std::filesystem::create_directories(directory);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto file = directory / (std::to_string(i) + ".bmp");
        // Stops at the first file that fails, leaving the bitmaps already written in place.
        if (!write_file(file, framegen::write_rle8_bitmap(frames[i].image, frames[i].palette))) {
            std::cerr << "framegen: cannot write " << file << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = framegen::parse_command_line(std::span<const char* const>(argv, static_cast<std::size_t>(argc)));
    // Exit codes are 2 for a usage error, 1 for a file that could not be written, and 0 on
    // success.
    if (const auto* usage_error = std::get_if<framegen::UsageError>(&parsed)) {
        std::cerr << usage_error->message;
        return 2;
    }
    const auto& options = std::get<framegen::Options>(parsed);
    const std::vector<framegen::Frame> frames = framegen::render_frames();
    if (!write_bitmaps(frames, options.output_directory)) {
        return 1;
    }
    // The contact sheet is written only after every bitmap succeeded, from the same frames; its
    // parent directory is created first.
    if (options.contact_sheet) {
        std::filesystem::create_directories(options.contact_sheet->parent_path());
        if (!framegen::write_contact_sheet(frames, *options.contact_sheet)) {
            std::cerr << "framegen: cannot write " << *options.contact_sheet << "\n";
            return 1;
        }
    }
    return 0;
}
