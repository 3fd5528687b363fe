// SPDX-License-Identifier: MIT
// Drives the program's model with any sequence of the events the window can send, decoded from
// bytes, and checks after every event that the state is still sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "sim/dice_state.h"
#include "sim/run_sources.h"

namespace rollwick::testing {

/// Reads the bytes of an event sequence; past the end it reads zeros.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t next() { return done() ? 0 : bytes_[at_++]; }
    /// Up to `count` raw bytes, fewer near the end.
    std::string take(std::size_t count);

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

/// Empty while `state` is sound, given the throws made since the last reset and the bar step
/// it had before the latest event; else what is wrong with it.
std::string CheckState(const DiceState& state, std::int64_t throwsSinceReset, double lastBarStep);

/// Keeps one state brought up as at start-up and applies events to it. Besides the state it
/// keeps only what the checks need: the throws made since the last reset, and the bar step
/// before the latest event (336 after a reset).
class EventDriver {
  public:
    /// Starts the first run with `seed`.
    explicit EventDriver(std::uint64_t seed);

    /// Decodes one event from `in`, applies it and returns a short description of it.
    std::string applyNext(ByteReader& in);

    /// Empty while the state is sound, else what is wrong with it.
    std::string check() const { return CheckState(state_, throwsSinceReset_, lastBarStep_); }

    const DiceState& state() const { return state_; }
    std::int64_t throwsSinceReset() const { return throwsSinceReset_; }

  private:
    void tickTimer1();
    void reset();

    DiceState state_;
    SeededSources sources_;
    std::int64_t throwsSinceReset_ = 0;
    double lastBarStep_ = kFirstBarStep;
};

/// Runs a whole byte sequence; returns an empty string, or the first breach with the events
/// that led to it.
std::string RunEvents(std::uint64_t seed, std::span<const std::uint8_t> bytes);

}  // namespace rollwick::testing
