// SPDX-License-Identifier: MIT
// draw_dice: draws the twelve dice pictures that Rollwick loads at start-up.
//
//   draw_dice FOLDER
//
// writes Dice_1.gif to Dice_6.gif (80 × 80 pixels) and SmallDice_1.gif to SmallDice_6.gif
// (50 × 50 pixels) into FOLDER. The output is the same, byte for byte, on every run.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "die_face.h"
#include "gif_writer.h"
#include "palette.h"

namespace {

struct PictureSet {
    const char* prefix;
    int size;
};

constexpr PictureSet kSets[] = {{"Dice_", 80}, {"SmallDice_", 50}};

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace rollwick::dice;
    if (argc != 2) {
        std::cerr << "usage: draw_dice FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const PictureSet& set : kSets) {
        for (int value = 1; value <= 6; ++value) {
            const auto face = DrawDieFace(set.size, value);
            const auto path = folder / (set.prefix + std::to_string(value) + ".gif");
            std::vector<std::uint8_t> gif;
            try {
                gif = EncodeGif(ToIndexed(set.size, set.size, face, kWindowBackground));
            } catch (const std::runtime_error& e) {
                std::cerr << "draw_dice: cannot encode " << path.string() << ": " << e.what()
                          << '\n';
                return 1;
            }
            if (!WriteFile(path, gif)) {
                std::cerr << "draw_dice: cannot write " << path.string() << '\n';
                return 1;
            }
        }
    }
    return 0;
}
