#pragma once

#include <memory>

namespace platform {

struct PictureData;

// A reference to a decoded picture that never changes. Copying a Picture
// copies the reference, never the pixels; two Pictures are equal when they
// refer to the same picture.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    bool empty() const { return data_ == nullptr; }
    const PictureData* data() const { return data_.get(); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.data_ == b.data_; }

private:
    std::shared_ptr<const PictureData> data_;
};

}  // namespace platform
