// SPDX-License-Identifier: MIT
// libFuzzer target: any byte string is a sequence of window events; the state must stay sound
// after each of them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "support/event_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string breach = rollwick::testing::RunEvents(1, std::span(data, size));
    if (!breach.empty()) {
        std::fprintf(stderr, "unsound state: %s\n", breach.c_str());
        std::abort();
    }
    return 0;
}
