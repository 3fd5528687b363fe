// SPDX-License-Identifier: MIT
#include "stats/multinomial_draw.h"

#include <algorithm>

namespace rollwick {

MultinomialDraw::MultinomialDraw(std::span<const double> probability) {
    for (std::size_t outcome = 0; outcome < probability.size(); ++outcome) {
        const double chance = probability[outcome];
        if (chance > 0.0) chain_.push_back({outcome, chance, 0.0, 0.0});
    }
    std::stable_sort(chain_.begin(), chain_.end(),
                     [](const Link& a, const Link& b) { return a.chance > b.chance; });
    // The chance left for each link is summed from the least likely up, so that the smallest
    // chances are not lost in the rounding of a total near 1; the last link, which takes all
    // that is left, thereby gets a share of exactly 1.
    double rest = 0.0;
    for (auto link = chain_.rbegin(); link != chain_.rend(); ++link) {
        rest += link->chance;
        link->rest = rest;
        link->share = std::min(1.0, link->chance / rest);
    }
}

}  // namespace rollwick
