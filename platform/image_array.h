#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class PicturePreparation;

// What the window description says of a control array of hidden image controls.
struct ImageArraySettings {
    int width_twips = 0;
    int height_twips = 0;
    std::vector<std::string> picture_sources;  // element i holds the picture of source i

    friend bool operator==(const ImageArraySettings&, const ImageArraySettings&) = default;
};

// A hidden image control: it only holds its picture.
class Image {
public:
    explicit Image(Picture picture) : picture_(std::move(picture)) {}
    const Picture& picture() const { return picture_; }

private:
    Picture picture_;
};

// A control array of hidden image controls told apart by a 16-bit index.
// Every picture is read and checked by the time the array is built, so a
// picture that cannot be used stops the program there, naming it, before
// anything is shown. Converting the pictures for the screen goes on in the
// background, the lowest index first; taking an element waits for its
// picture only. Pictures the run time started preparing for the same
// settings (platform/picture_store.h) are taken from there, shared.
class ImageArray {
public:
    explicit ImageArray(const ImageArraySettings& settings);
    ~ImageArray();
    ImageArray(const ImageArray&) = delete;
    ImageArray& operator=(const ImageArray&) = delete;

    // The element with this index; an index that names no element is a failure.
    const Image& operator()(std::int16_t index) const;

    std::int16_t count() const { return static_cast<std::int16_t>(images_.size()); }

private:
    void stop_at_first_unusable_picture() const;
    const std::string& source(std::size_t index) const;

    std::shared_ptr<const PicturePreparation> preparation_;
    mutable std::vector<std::optional<Image>> images_;  // filled as each is first taken
};

}  // namespace platform
