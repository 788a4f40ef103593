/*
 * Parses an 8-bit RLE8 Windows bitmap held in memory and decodes its pixel runs. read_rle8_bitmap
 * walks the file header, info header and palette through a bounds-checked ByteReader, then points
 * the stream at the pixel data. decode_rle8_stream hands that stream to Rle8Decoder, which checks
 * each run against the picture and passes it to an Rle8Sink with rows counted from the top.
 * decode_rle8_bitmap joins the two steps, using IndexSink to write indices into a zero-filled
 * buffer. Every malformed or truncated input ends in BitmapFormatError through reject, so a caller
 * gets either a whole result or an exception.
 */
#include "platform/rle8_bitmap.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

constexpr std::size_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t rle8_compression = 1;
constexpr std::uint16_t eight_bits_per_pixel = 8;
constexpr std::uint32_t max_colours = 256;
// Far above any picture a window holds; keeps a corrupt header from asking for gigabytes.
constexpr std::int64_t max_pixels = 64LL * 1024 * 1024;

[[noreturn]] void reject(const std::string& why) {
    throw BitmapFormatError(why);
}

// Little-endian reads that never step outside the bytes they were given.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }

    // Every read goes through here or through skip, so the position never passes the end; `what`
    // names the part being read, for the error message.
    std::uint8_t u8(const char* what) {
        if (position_ >= bytes_.size()) {
            reject(std::string("file cut short in the ") + what);
        }
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }
    std::uint16_t u16(const char* what) {
        // Reading the low byte into its own variable fixes the order of the two reads, which would
        // be unspecified inside one expression.
        const auto low = u8(what);
        return static_cast<std::uint16_t>(low | (u8(what) << 8));
    }
    std::uint32_t u32(const char* what) {
        const std::uint32_t low = u16(what);
        return low | (static_cast<std::uint32_t>(u16(what)) << 16);
    }
    std::int32_t i32(const char* what) { return static_cast<std::int32_t>(u32(what)); }
    std::span<const std::byte> bytes(std::size_t count, const char* what) {
        const std::size_t start = position_;
        skip(count, what);
        return bytes_.subspan(start, count);
    }
    void skip(std::size_t count, const char* what) {
        // The count is compared with what remains, not position_ + count with the size, so a huge
        // count cannot wrap around. With 10 bytes, position 8 and count 3, 3 > 2 rejects.
        if (count > bytes_.size() - position_) {
            reject(std::string("file cut short in the ") + what);
        }
        position_ += count;
    }

private:
    std::span<const std::byte> bytes_;
    std::size_t position_ = 0;
};

struct Header {
    std::uint32_t pixel_offset = 0;
    std::uint32_t header_size = 0;
    int width = 0;
    int height = 0;
    std::uint32_t image_size = 0;
    std::uint32_t colours_used = 0;
};

Header read_header(ByteReader& in) {
    if (in.u8("file header") != 'B' || in.u8("file header") != 'M') {
        reject("not a bitmap (no \"BM\" signature)");
    }
    in.skip(8, "file header");  // file size and two reserved words: nothing depends on them
    Header header;
    header.pixel_offset = in.u32("file header");
    header.header_size = in.u32("info header");
    if (header.header_size < info_header_size) {
        reject("unsupported info header of " + std::to_string(header.header_size) + " bytes");
    }
    const std::int32_t width = in.i32("info header");
    const std::int32_t height = in.i32("info header");
    // The product is taken in 64 bits: 50000 x 50000 would overflow int, but here it is 2.5e9,
    // above max_pixels, and is rejected. A zero or negative height is refused as well.
    if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > max_pixels) {
        reject("unsupported size " + std::to_string(width) + " x " + std::to_string(height));
    }
    header.width = width;
    header.height = height;
    if (in.u16("info header") != 1) {
        reject("more than one colour plane");
    }
    if (const auto depth = in.u16("info header"); depth != eight_bits_per_pixel) {
        reject(std::to_string(depth) + " bits per pixel, not 8");
    }
    if (in.u32("info header") != rle8_compression) {
        reject("not RLE8 compressed");
    }
    header.image_size = in.u32("info header");
    in.skip(8, "info header");  // resolution
    header.colours_used = in.u32("info header");
    in.skip(4, "info header");  // colours important
    // A count of zero means the full 256-entry palette that 8 bits per pixel allows.
    if (header.colours_used == 0) {
        header.colours_used = max_colours;
    }
    if (header.colours_used > max_colours) {
        reject("palette of " + std::to_string(header.colours_used) + " colours");
    }
    // A larger info header carries extra fields. They are skipped so that the palette is read from
    // the right place.
    in.skip(header.header_size - info_header_size, "info header");
    return header;
}

std::array<std::uint32_t, 256> read_palette(ByteReader& in, std::uint32_t colours) {
    std::array<std::uint32_t, 256> palette;
    // Entries past `colours` stay opaque black.
    palette.fill(0xFF000000u);
    for (std::uint32_t i = 0; i < colours; ++i) {
        // Each entry is stored as blue, green, red, then a byte that is ignored. Bytes 10 20 30 00
        // give 0xFF302010.
        const std::uint32_t blue = in.u8("palette");
        const std::uint32_t green = in.u8("palette");
        const std::uint32_t red = in.u8("palette");
        in.u8("palette");
        palette[i] = 0xFF000000u | (red << 16) | (green << 8) | blue;
    }
    return palette;
}

// Walks the RLE8 stream. Rows are stored bottom-up; `row_` counts stored rows.
class Rle8Decoder {
public:
    Rle8Decoder(const Rle8Bitmap& bitmap, Rle8Sink& sink) : in_(bitmap.stream), bitmap_(bitmap), sink_(sink) {}

    void run() {
        for (;;) {
            // Each code is two bytes. A nonzero count repeats `value` count times. A zero count
            // makes `value` an escape: 0 for end of line, 1 for end of bitmap, 2 for delta, and 3
            // to 255 for an absolute run of that many literal indices. A stream that ends before
            // code 1 is rejected by the reader.
            const std::uint8_t count = in_.u8("pixel data (no end-of-bitmap code)");
            const std::uint8_t value = in_.u8("pixel data (no end-of-bitmap code)");
            if (count > 0) {
                claim(count);
                // claim has already moved column_ past the run, so the run starts at column_ -
                // count.
                sink_.fill(top_down_row(), column_ - count, count, value);
            } else if (value == 0) {
                end_of_line();
            } else if (value == 1) {
                return;
            } else if (value == 2) {
                delta();
            } else {
                absolute(value);
            }
        }
    }

private:
    void absolute(std::uint8_t count) {
        claim(count);
        // Runs are padded to a whole word.
        sink_.copy(top_down_row(), column_ - count, in_.bytes(count + count % 2, "pixel data").first(count));
    }
    void end_of_line() {
        if (row_ >= bitmap_.height) {
            reject("end-of-line code past the last row");
        }
        ++row_;
        column_ = 0;
    }
    void delta() {
        // Delta moves right and down, in stored rows, by two unsigned bytes. The pixels it skips
        // are left to the sink.
        column_ += in_.u8("pixel data");
        row_ += in_.u8("pixel data");
        if (column_ > bitmap_.width || row_ >= bitmap_.height) {
            reject("delta code moves outside the picture");
        }
    }
    // Checks that the next `count` pixels fit the current row and moves past them.
    void claim(int count) {
        // After the last row's end-of-line code, row_ equals height, so any further run is
        // rejected here.
        if (row_ >= bitmap_.height) {
            reject("pixel data past the last row");
        }
        if (column_ + count > bitmap_.width) {
            reject("run past the end of row " + std::to_string(row_));
        }
        column_ += count;
    }
    // Stored row 0 is the bottom row: with height 10, row_ 0 maps to row 9.
    int top_down_row() const { return bitmap_.height - 1 - row_; }

    ByteReader in_;
    const Rle8Bitmap& bitmap_;
    Rle8Sink& sink_;
    int row_ = 0;
    int column_ = 0;
};

// Keeps the palette indices themselves.
class IndexSink : public Rle8Sink {
public:
    explicit IndexSink(DecodedBitmap& bitmap) : bitmap_(bitmap) {}

    void fill(int row, int column, int count, std::uint8_t index) override {
        std::fill_n(at(row, column), count, index);
    }
    void copy(int row, int column, std::span<const std::byte> indices) override {
        std::transform(indices.begin(), indices.end(), at(row, column), [](std::byte b) { return static_cast<std::uint8_t>(b); });
    }

private:
    // Indices are row-major: with width 10, row 2 and column 3 sit at offset 23.
    std::uint8_t* at(int row, int column) {
        return bitmap_.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap_.width) +
               static_cast<std::size_t>(column);
    }
    DecodedBitmap& bitmap_;
};

}  // namespace

Rle8Bitmap read_rle8_bitmap(std::span<const std::byte> file) {
    ByteReader in(file);
    const Header header = read_header(in);
    Rle8Bitmap bitmap;
    bitmap.width = header.width;
    bitmap.height = header.height;
    bitmap.palette = read_palette(in, header.colours_used);
    // The pixel data may not start inside the headers or palette already read, nor past the end.
    // An offset equal to the file size gives an empty stream, which then fails for lack of an
    // end-of-bitmap code.
    if (header.pixel_offset < in.position() || header.pixel_offset > file.size()) {
        reject("pixel data offset outside the file");
    }
    bitmap.stream = file.subspan(header.pixel_offset);
    // An image size of 0 leaves the stream running to the end of the file. Otherwise the stream is
    // cut to the stated size.
    if (header.image_size != 0) {
        if (header.image_size > bitmap.stream.size()) {
            reject("file cut short: pixel data smaller than its stated size");
        }
        bitmap.stream = bitmap.stream.first(header.image_size);
    }
    return bitmap;
}

void decode_rle8_stream(const Rle8Bitmap& bitmap, Rle8Sink& sink) {
    Rle8Decoder(bitmap, sink).run();
}

DecodedBitmap decode_rle8_bitmap(std::span<const std::byte> file) {
    const Rle8Bitmap bitmap = read_rle8_bitmap(file);
    DecodedBitmap decoded{bitmap.width, bitmap.height, bitmap.palette, {}};
    // The buffer is zero-filled, so pixels that no run reaches, such as those skipped by delta or
    // end of line, read as index 0.
    decoded.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
    IndexSink sink(decoded);
    decode_rle8_stream(bitmap, sink);
    return decoded;
}

}  // namespace platform
