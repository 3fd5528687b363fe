// SPDX-License-Identifier: MIT
// Names each row of a parameterised test after the `name` field of its case.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace rollwick::testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return std::string(row.param.name);
    }
};

}  // namespace rollwick::testing
