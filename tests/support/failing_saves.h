// SPDX-License-Identifier: MIT
// The ways a window's save fails, one table for every window that saves a table and a picture.
#pragma once

#include <array>

namespace rollwick::testing {

/// Which save fails, and on what.
struct FailingSaveCase {
    const char* name;
    bool fullDisk;       ///< a full tmpfs; otherwise a file size limit of 100 bytes
    bool picture;        ///< the PNG of the window; otherwise its table, as CSV
    const char* reason;  ///< the system's words for the failure
};

/// Each save, the table's and the picture's, on a file system that has no room and under a file
/// size limit.
inline constexpr std::array<FailingSaveCase, 4> kFailingSaves{{
    {"TableOverASizeLimit", false, false, "File too large"},
    {"PictureOverASizeLimit", false, true, "File too large"},
    {"TableOnAFullDisk", true, false, "No space left on device"},
    {"PictureOnAFullDisk", true, true, "No space left on device"},
}};

}  // namespace rollwick::testing
