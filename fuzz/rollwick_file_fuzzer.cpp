// SPDX-License-Identifier: MIT
// libFuzzer target: any byte string is a Rollwick file someone was handed. The reader must give
// a state or one sentence, never crash, read out of bounds or run on; and a file it accepts must
// be one it writes again and reads back to the same run.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "files/rollwick_file.h"

namespace {

[[noreturn]] void Breach(const char* what) {
    std::fprintf(stderr, "rollwick file fuzzer: %s\n", what);
    std::abort();
}

const QString kShownName = QStringLiteral("fuzzed.rollwick");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = rollwick::RollwickFileFromBytes(bytes, kShownName);
    if (const QString* error = std::get_if<QString>(&read)) {
        if (!error->startsWith(QStringLiteral("Could not open \u201cfuzzed.rollwick\u201d: ")) ||
            !error->endsWith(u'.') || error->contains(u'\n')) {
            Breach("a refusal that is not one sentence naming the file");
        }
        return 0;
    }
    const rollwick::RollwickFile& file = std::get<rollwick::RollwickFile>(read);
    const QByteArray again = rollwick::RollwickFileBytes(
        file.state, file.sources.value_or(rollwick::SourcesState{}), file.kind);
    const auto reread = rollwick::RollwickFileFromBytes(again, kShownName);
    const auto* back = std::get_if<rollwick::RollwickFile>(&reread);
    if (back == nullptr) Breach("a file it accepts, written again, is refused");
    const rollwick::DiceState& first = file.state;
    const rollwick::DiceState& second = back->state;
    if (back->kind != file.kind || second.sumCounts != first.sumCounts ||
        second.faceTallies != first.faceTallies || second.faceWeights != first.faceWeights ||
        second.faceLabels != first.faceLabels || second.lockHash != first.lockHash ||
        second.record.points.size() != first.record.points.size() ||
        second.record.segments.size() != first.record.segments.size() ||
        back->sources != file.sources || second.controls != first.controls) {
        Breach("a file it accepts reads back, written again, as another run");
    }
    return 0;
}
