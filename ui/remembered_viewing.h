// SPDX-License-Identifier: MIT
// Rollwick: the viewing the user chose last, kept in the user's settings for the next start:
// QSettings of the organisation and the application "rollwick", which on Linux is the file
// rollwick/rollwick.conf in $XDG_CONFIG_HOME (~/.config where that is unset).
#pragma once

#include "ui/viewing.h"

namespace rollwick {

/// The viewing remembered in the user's settings. Each part that is not remembered, or not as a
/// value the program takes (a zoom that is none of kZoomSteps, Projector Colours that are not a
/// yes or no), is as at the first start: the actual size, and today's colours.
Viewing RememberedViewing();

/// Remembers `viewing` in the user's settings for the next start, where RememberedViewing()
/// finds it.
void RememberViewing(const Viewing& viewing);

}  // namespace rollwick
