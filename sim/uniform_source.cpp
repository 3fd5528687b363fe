// SPDX-License-Identifier: MIT
// pcg's stream operators of an engine look its 128-bit numbers' operators up in pcg_detail,
// where its own operators of engines hide those of pcg_extras, so that no compiler finds them;
// declared in pcg_detail before the engines are, they are found.
#include <pcg_extras.hpp>
namespace pcg_detail {
using pcg_extras::operator<<;
using pcg_extras::operator>>;
}  // namespace pcg_detail

#include <chrono>
#include <sstream>

#include "sim/uniform_source.h"

namespace rollwick {

std::uint64_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ticks);
}

std::string Pcg64Source::text() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

bool Pcg64Source::setText(std::string_view text) {
    // pcg reads a 128-bit number up to the first character that is no digit, and fails a
    // number that ends the text; a space after the last is the end it needs.
    std::istringstream in{std::string(text) + ' '};
    pcg64 read;
    in >> read;
    // pcg reads an even increment as the odd one of its stream, and numbers past 128 bits as
    // something else again; only a text that reads back to itself is the state it says.
    if (in.fail() || !(in >> std::ws).eof()) return false;
    std::ostringstream again;
    again << read;
    if (again.str() != text) return false;
    engine_ = read;
    return true;
}

}  // namespace rollwick
