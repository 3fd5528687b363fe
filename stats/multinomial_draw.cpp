// SPDX-License-Identifier: MIT
#include "stats/multinomial_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rollwick {

MultinomialDraw::MultinomialDraw(std::span<const double> probability) {
    for (std::size_t outcome = 0; outcome < probability.size(); ++outcome) {
        const double chance = probability[outcome];
        if (chance > 0.0) chain_.push_back({outcome, chance, 0.0, 0.0, 0});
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
    for (std::size_t first = 0; first < chain_.size(); ++first) AddAliasTable(first);
}

void MultinomialDraw::AddAliasTable(std::size_t first) {
    const std::size_t outcomes = chain_.size() - first;
    chain_[first].aliases = aliases_.size();
    // Each column starts full with its own outcome; a column whose chance times k is below 1
    // (`lighter`) is topped up from one above 1 (`heavier`), which gives up what it lends and
    // is topped up in turn once it falls below 1. Every column ends full, so each outcome keeps
    // exactly its chance.
    std::vector<double> scaled(outcomes);
    std::vector<std::size_t> lighter;
    std::vector<std::size_t> heavier;
    for (std::size_t k = 0; k < outcomes; ++k) {
        const Link& link = chain_[first + k];
        scaled[k] = link.chance / chain_[first].rest * static_cast<double>(outcomes);
        (scaled[k] < 1.0 ? lighter : heavier).push_back(k);
        const auto outcome = static_cast<std::uint32_t>(link.outcome);
        aliases_.push_back({std::numeric_limits<std::uint64_t>::max(), {outcome, outcome}});
    }
    AliasColumn* columns = aliases_.data() + chain_[first].aliases;
    while (!lighter.empty() && !heavier.empty()) {
        const std::size_t light = lighter.back();
        lighter.pop_back();
        const std::size_t heavy = heavier.back();
        columns[light].threshold = static_cast<std::uint64_t>(std::ldexp(scaled[light], 64));
        columns[light].outcome[1] = columns[heavy].outcome[0];
        scaled[heavy] = (scaled[heavy] + scaled[light]) - 1.0;
        if (scaled[heavy] < 1.0) {
            heavier.pop_back();
            lighter.push_back(heavy);
        }
    }
    // What rounding leaves on either list is a column of its own outcome alone, as it started.
}

}  // namespace rollwick
