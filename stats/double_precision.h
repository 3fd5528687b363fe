// SPDX-License-Identifier: MIT
// Rollwick: the one precision policy of Boost's mathematics in the statistics. Included by
// stats/ sources only: it brings Boost's policies with it.
#pragma once

#include <boost/math/policies/policy.hpp>

namespace rollwick {

/// Works a double's special functions in double precision throughout. Boost would otherwise
/// promote them to long double, which costs several times as much at the many readings of the
/// evidence, and which valgrind runs as double, so that the series of the noncentral chi-square
/// fails there.
using InDoubles = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

}  // namespace rollwick
