// SPDX-License-Identifier: MIT
// Rollwick: the lock of a mystery die. A teacher hides the weights and locks them with a
// password; until the password is given again, the weights can be neither shown, nor saved
// unlocked, nor changed. The model holds only the password's hash, and checking a password is
// the files' part (files/password_lock.h), so that the rules need no cryptography.
#pragma once

#include <string>

#include "sim/dice_state.h"

namespace rollwick {

/// True while the weights of `state` are locked: hidden, and not to be shown, saved unlocked
/// or re-weighted until UnlockWeights().
bool WeightsLocked(const DiceState& state);

/// Locks the hidden weights with `hash`, the salted hash of the password (not empty). Needs
/// `state.weightsHidden`; changes nothing else.
void LockWeights(DiceState& state, std::string hash);

/// Takes the lock off, once the password has been checked against the hash; the weights stay
/// hidden until Hide the Weights is turned off.
void UnlockWeights(DiceState& state);

}  // namespace rollwick
