// SPDX-License-Identifier: MIT
// libFuzzer target: any byte string is a picture file. The decoder must give a sound picture
// or a reason, never crash or read out of bounds, and answer well within the time a start-up
// may take, however the bytes are made.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <variant>

#include "pictures/dice_pictures.h"
#include "pictures/gif_decoder.h"

namespace {

// libFuzzer counts its time-out in whole seconds; a picture must take far less. Even the
// costliest files under the file-size cap load in well under this without sanitizers.
constexpr std::chrono::milliseconds kMostTimePerInput{250};

[[noreturn]] void Breach(const char* what) {
    std::fprintf(stderr, "picture fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto start = std::chrono::steady_clock::now();
    const auto decoded =
        rollwick::DecodeGif(std::span(data, size), rollwick::DicePictures::kMaxSide);
    const auto took = std::chrono::steady_clock::now() - start;

    if (const auto* image = std::get_if<QImage>(&decoded)) {
        if (image->isNull() || image->format() != QImage::Format_ARGB32_Premultiplied) {
            Breach("a picture that is null or not premultiplied ARGB");
        }
        if (image->width() > rollwick::DicePictures::kMaxSide ||
            image->height() > rollwick::DicePictures::kMaxSide) {
            Breach("a picture larger than the bound");
        }
    } else if (std::get<rollwick::GifFault>(decoded).explanation.isEmpty()) {
        Breach("a refusal without a reason");
    }
    if (took > kMostTimePerInput) {
        std::fprintf(stderr, "picture fuzzer: one input took %lld ms\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        std::abort();
    }
    return 0;
}
