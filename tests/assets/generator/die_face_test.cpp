// SPDX-License-Identifier: MIT
#include "die_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace rollwick::dice {
namespace {

using testing::CaseName;
// GoogleTest looks for the printer of a row in the row's own namespace, and these rows live in
// rollwick::dice rather than in rollwick.
using testing::PrintTo;

struct FaceCase {
    std::string name;
    int size;
    int value;
};

class DieFace : public ::testing::TestWithParam<FaceCase> {
  protected:
    void SetUp() override { picture_ = DrawDieFace(GetParam().size, GetParam().value); }

    const std::optional<Rgb>& at(int x, int y) const {
        return picture_[static_cast<std::size_t>(y * GetParam().size + x)];
    }

    std::vector<std::optional<Rgb>> picture_;
};

bool IsPip(const std::optional<Rgb>& c) {
    return c && std::min({c->r, c->g, c->b}) > 150 && std::abs(c->r - c->g) < 20 &&
           std::abs(c->g - c->b) < 20;
}
bool IsDark(const std::optional<Rgb>& c) {
    return c && std::max({c->r, c->g, c->b}) < 70;
}
bool IsGreen(const std::optional<Rgb>& c) {
    return c && c->g > c->r + 20 && c->g > c->b;
}

// The pips are the light grey patches; counting them, joined side to side, reads the value.
TEST_P(DieFace, ShowsItsValueInPips) {
    const int size = GetParam().size;
    std::vector<bool> seen(picture_.size(), false);
    int pips = 0;
    for (int start = 0; start < size * size; ++start) {
        if (seen[static_cast<std::size_t>(start)] ||
            !IsPip(picture_[static_cast<std::size_t>(start)]))
            continue;
        ++pips;
        std::vector<int> stack{start};
        seen[static_cast<std::size_t>(start)] = true;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % size, y = p / size;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
                const auto q = static_cast<std::size_t>(ny * size + nx);
                if (!seen[q] && IsPip(picture_[q])) {
                    seen[q] = true;
                    stack.push_back(ny * size + nx);
                }
            }
        }
    }
    EXPECT_EQ(pips, GetParam().value);
}

// Rounded corners leave the picture's corners see-through; the dark side shows along the left
// and bottom edges only, and the green face reaches the top and right edges.
TEST_P(DieFace, HasRoundedCornersAndItsDarkSideLeftAndBelow) {
    const int last = GetParam().size - 1;
    const int mid = GetParam().size / 2;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_FALSE(at(x, y).has_value()) << "corner " << x << "," << y;
    }
    EXPECT_TRUE(IsDark(at(1, mid)));
    EXPECT_TRUE(IsDark(at(mid / 2, last - 1)));
    EXPECT_TRUE(IsGreen(at(last - 1, mid / 2)));
    EXPECT_TRUE(IsGreen(at(mid + mid / 2, 1)));
}

std::vector<FaceCase> AllFaces() {
    std::vector<FaceCase> cases;
    for (int size : {80, 50}) {
        for (int value = 1; value <= 6; ++value) {
            cases.push_back(
                {"Size" + std::to_string(size) + "Value" + std::to_string(value), size, value});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BigAndSmall, DieFace, ::testing::ValuesIn(AllFaces()), CaseName{});

}  // namespace
}  // namespace rollwick::dice
