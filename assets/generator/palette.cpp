// SPDX-License-Identifier: MIT
#include "palette.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <vector>

namespace rollwick::dice {
namespace {

// Reduces a picture's opaque colours to at most 255 palette entries and maps each pixel to one of
// them; entry 0 stays reserved for see-through pixels. ToIndexed tallies the distinct colours and,
// if they are too many, has CutBoxes partition the tallies and MeanColour turn each box into an
// entry. Boxes are index ranges into one shared tally vector, so sorting must stay inside a single
// box or the other boxes would change their contents.
constexpr std::size_t kOpaqueEntries = 255;

struct Tally {
    Rgb colour;
    std::int64_t count = 0;
};

int Channel(const Rgb& c, int axis) {
    return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

// Distinct colours get distinct keys, so the key serves both to count colours and to break sorting
// ties completely.
std::uint32_t Key(const Rgb& c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

/// A run of tallies [begin, end) that will become one palette entry.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The channel along which the box's colours spread widest, and that spread.
std::pair<int, int> WidestAxis(const std::vector<Tally>& tallies, const Box& box) {
    std::pair<int, int> best{0, -1};
    for (int axis = 0; axis < 3; ++axis) {
        int lo = 255, hi = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            lo = std::min(lo, Channel(tallies[i].colour, axis));
            hi = std::max(hi, Channel(tallies[i].colour, axis));
        }
        if (hi - lo > best.second) best = {axis, hi - lo};
    }
    return best;
}

/// Median cut: split the widest box at the median pixel of its widest channel until there
/// are enough boxes. Ties go to the first box and the lower channel, and sorting falls back
/// on the whole colour, so the outcome never depends on the sort's own order.
std::vector<Box> CutBoxes(std::vector<Tally>& tallies) {
    std::vector<Box> boxes{{0, tallies.size()}};
    while (boxes.size() < kOpaqueEntries) {
        int bestBox = -1;
        // Starting from a spread of 0 with a strict comparison keeps the first of equally wide
        // boxes.
        std::pair<int, int> bestAxis{0, 0};
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) continue;
            const auto axis = WidestAxis(tallies, boxes[b]);
            if (axis.second > bestAxis.second) {
                bestBox = static_cast<int>(b);
                bestAxis = axis;
            }
        }
        if (bestBox < 0) break;
        Box& box = boxes[static_cast<std::size_t>(bestBox)];
        const int axis = bestAxis.first;
        const auto first = tallies.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = tallies.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [axis](const Tally& a, const Tally& b) {
            const int ca = Channel(a.colour, axis), cb = Channel(b.colour, axis);
            return ca != cb ? ca < cb : Key(a.colour) < Key(b.colour);
        });
        std::int64_t total = 0;
        for (auto it = first; it != last; ++it) total += it->count;
        std::int64_t below = 0;
        std::size_t split = box.begin;
        // Counts 1, 1, 6 total 8: the split passes both ones and stops before the last tally, so
        // the upper box is never empty.
        while (split + 1 < box.end && 2 * (below + tallies[split].count) <= total) {
            below += tallies[split].count;
            ++split;
        }
        // Counts 5, 1, 1 total 7: as 2 * 5 exceeds 7, the split has not moved, and the lower box
        // would be empty without this step.
        split = std::max(split, box.begin + 1);
        const Box upper{split, box.end};
        // Shorten the lower box before push_back, which may reallocate `boxes` and leave `box`
        // dangling.
        box.end = split;
        boxes.push_back(upper);
    }
    return boxes;
}

Rgb MeanColour(const std::vector<Tally>& tallies, const Box& box) {
    std::int64_t n = 0, r = 0, g = 0, b = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const Tally& t = tallies[i];
        n += t.count;
        r += t.colour.r * t.count;
        g += t.colour.g * t.count;
        b += t.colour.b * t.count;
    }
    const auto mean = [n](std::int64_t sum) {
        // Rounds to the nearest integer, halves upwards: sum 5 over 2 pixels gives (10 + 2) / 4 =
        // 3. Boxes are never empty, so n is above 0.
        return static_cast<std::uint8_t>((2 * sum + n) / (2 * n));
    };
    return {mean(r), mean(g), mean(b)};
}

// The squared distance orders colours as the true distance does, and its maximum, 3 * 255 * 255 =
// 195075, fits an int.
int Distance(const Rgb& a, const Rgb& b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedPicture ToIndexed(int width, int height, std::span<const std::optional<Rgb>> pixels,
                         Rgb seeThroughColour) {
    assert(pixels.size() == static_cast<std::size_t>(width) * height);
    // The map iterates in key order, so the palette does not depend on where colours first appear.
    std::map<std::uint32_t, Tally> counted;
    for (const auto& p : pixels) {
        if (!p) continue;
        Tally& t = counted[Key(*p)];
        t.colour = *p;
        ++t.count;
    }
    std::vector<Tally> tallies;
    for (const auto& [key, tally] : counted) tallies.push_back(tally);

    IndexedPicture out;
    out.width = width;
    out.height = height;
    out.transparentIndex = 0;
    out.palette[0] = seeThroughColour;
    std::size_t entries = 0;
    if (tallies.size() <= kOpaqueEntries) {
        for (const Tally& t : tallies) out.palette[++entries] = t.colour;
    } else {
        for (const Box& box : CutBoxes(tallies)) out.palette[++entries] = MeanColour(tallies, box);
    }

    // Each distinct colour looks up its nearest entry once.
    std::map<std::uint32_t, std::uint8_t> indexOf;
    for (const auto& [key, tally] : counted) {
        // The search starts at 1 so that an opaque colour equal to `seeThroughColour` still cannot
        // become transparent. Ties keep the lower index.
        std::size_t best = 1;
        for (std::size_t i = 2; i <= entries; ++i) {
            if (Distance(tally.colour, out.palette[i]) < Distance(tally.colour, out.palette[best]))
                best = i;
        }
        indexOf[key] = static_cast<std::uint8_t>(best);
    }
    out.pixels.reserve(pixels.size());
    for (const auto& p : pixels) out.pixels.push_back(p ? indexOf[Key(*p)] : out.transparentIndex);
    return out;
}

}  // namespace rollwick::dice
