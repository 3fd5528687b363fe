// SPDX-License-Identifier: MIT
// Rollwick: the Rollwick file (.rollwick), a die to hand out or a whole run to carry on. It is
// JSON that begins with its kind and version; CONTRIBUTING's "The Rollwick file" lists every
// field. Reading is a parser of untrusted input: every field is checked against the limits the
// rules use, and a state is built only when all of it holds.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

#include "sim/dice_state.h"
#include "sim/run_sources.h"

namespace rollwick {

/// What a file holds.
enum class RollwickFileKind {
    Die,  ///< the setting-up alone: a die to hand out
    Run,  ///< the setting-up and the whole run: counts, tallies, record, seed and generators
};

/// A file as read.
struct RollwickFile {
    RollwickFileKind kind = RollwickFileKind::Die;
    /// Ready to put in force: the setting-up, and for a run its counts, tallies, record, seed,
    /// modes, chart and captions. Its DiceChanges count from a fresh start-up; a die's run is
    /// that of StartUp(0), for the window to give a seed of its own.
    DiceState state;
    std::optional<SourcesState> sources;  ///< a run's generators; none for a die
};

/// The version this program writes, and the latest it reads.
inline constexpr int kRollwickFileVersion = 1;

/// The most bytes a Rollwick file may have; a longer one is refused unread.
inline constexpr qint64 kMaxRollwickFileBytes = 16 * 1024 * 1024;

/// The file's bytes for `state`: the kind and version first; for a die the setting-up alone
/// (and `sources` unused), for a run the whole run with `sources`. While the weights are
/// hidden they, and the run's record, are sealed (files/sealed_text.h), so that no weight nor
/// anything formed from one reads as a number; a locked die keeps its lock's hash.
QByteArray RollwickFileBytes(const DiceState& state, const SourcesState& sources,
                             RollwickFileKind kind);

/// Reads untrusted bytes. The error is one sentence that names `shownName` and what is wrong:
/// "Could not open “name”: the field “dice” is missing.".
std::variant<RollwickFile, QString> RollwickFileFromBytes(const QByteArray& bytes,
                                                          const QString& shownName);

/// Puts `file` in force in place of `state`, as Open does. The dice changes and the run are
/// counted on from those of `state`, so that all that was formed from its dice or its run (the
/// trackers, the second windows) is formed again. A run's generators go into `sources`, which
/// carry on exactly where the file's left off; a die starts the next run of `state`'s seeds
/// (as a Reset would: a new seed once `state`'s run has thrown) and leaves `sources` to start
/// afresh with it.
void PutInForce(DiceState& state, RunSources& sources, const RollwickFile& file);

/// Opens `path` safely and reads it as RollwickFileFromBytes() does, naming the file by its
/// name alone: refuses a folder, a FIFO or a device, a file it cannot read, and one larger than
/// kMaxRollwickFileBytes (saying the cap) without reading it.
std::variant<RollwickFile, QString> ReadRollwickFile(const QString& path);

}  // namespace rollwick
