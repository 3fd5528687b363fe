// SPDX-License-Identifier: MIT
// A uniform source that hands out exactly the numbers a test gives it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "sim/run_sources.h"
#include "sim/uniform_source.h"

namespace rollwick::testing {

/// Hands out the given numbers in order. Asking for one more than it was given fails the
/// test and returns 0.
class ScriptedSource final : public UniformSource {
  public:
    ScriptedSource(std::initializer_list<double> numbers) : numbers_(numbers) {}
    explicit ScriptedSource(std::vector<double> numbers) : numbers_(std::move(numbers)) {}

    double next() override {
        if (used_ == numbers_.size()) {
            ADD_FAILURE() << "the scripted source was asked for number " << used_ + 1
                          << " but holds only " << numbers_.size();
            return 0.0;
        }
        return numbers_[used_++];
    }

    std::size_t used() const { return used_; }
    std::size_t left() const { return numbers_.size() - used_; }

  private:
    std::vector<double> numbers_;
    std::size_t used_ = 0;
};

/// One source for the throws and the frames alike, which draw from it in the order they come,
/// whatever the run and its seed: the way the window tests script the window.
class OneSource final : public RunSources {
  public:
    explicit OneSource(std::unique_ptr<UniformSource> source) : source_(std::move(source)) {}
    void follow(const DiceState&) override {}
    UniformSource& throws() override { return *source_; }
    UniformSource& frames() override { return *source_; }
    /// Scripted numbers have no state to write down: a run saved through them carries on with
    /// the numbers still left in the script.
    SourcesState saved() const override { return {}; }
    void restore(const SourcesState&) override {}

  private:
    std::unique_ptr<UniformSource> source_;
};

}  // namespace rollwick::testing
