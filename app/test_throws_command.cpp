// SPDX-License-Identifier: MIT
#include "test_throws_command.h"

#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>
#include <variant>

#include "command_line_words.h"
#include "readouts/evidence_readouts.h"
#include "readouts/exact_readouts.h"
#include "readouts/face_readouts.h"
#include "readouts/throws_text.h"
#include "sim/entered_throws.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "ui/real_throws.h"

namespace rollwick {
namespace {

const QString kTestThrows = QStringLiteral("test-throws");

/// The throws that the command line asks to test, once read and found good.
struct ThrowsTested {
    DiceState state;    ///< the command line's dice, with the file's throws as the run
    std::string found;  ///< what the file was found to hold (ThrowsFoundText())
};

/// The throws of the command line's file, thrown with its dice; the refusal goes to `read` when
/// a value is bad, or the file cannot be read or its throws are refused.
ThrowsTested ThrowsAsked(OptionReader& read) {
    const QString fileName = read.fileName(kTestThrows, "file of throws");
    ThrowsTested tested{.state = DiceStateAsked(read), .found = {}};
    DiceState& state = tested.state;
    if (read.refusal()) return tested;
    std::variant<EnteredThrows, QString> throws = ThrowsOfFile(fileName, ThrownDiceOf(state));
    if (const auto* refusal = std::get_if<QString>(&throws)) {
        // A file name may hold a newline, and the refusal goes on one line.
        read.refuse(OnOneLine(*refusal));
        return tested;
    }
    EnterThrows(state, std::get<EnteredThrows>(throws));
    tested.found = ThrowsFoundText(std::get<EnteredThrows>(throws));
    return tested;
}

/// Prints, one a line, what the throws of `tested` are and how they test against the dice
/// tested against. Returns the exit status, 0.
int PrintTests(const ThrowsTested& tested) {
    const DiceState& state = tested.state;
    const TestAgainst against = TestedAgainstOf(state);
    const ExactDistribution exact = ExactDistributionOf(DiceTestedAgainstOf(state));
    const std::string fit = FitText(FitOf(state.sumCounts, exact.probability), against);
    const std::string evidence =
        EvidenceText(EvidenceAgainst(exact.probability).log10Of(state.sumCounts), against);
    std::printf("%s\n%s\n%s\n", tested.found.c_str(), fit.c_str(), evidence.c_str());
    if (state.throwsFrom == ThrowsFrom::EnteredSums) {
        std::printf("%s\n", kNoFacesOfSums);
        return 0;
    }
    const FaceView faces = FaceViewOf(state, std::nullopt);
    std::printf("%s\n%s\n", faces.testText.c_str(),
                FaceEstimatesText(faces, std::accumulate(state.faceTallies.begin(),
                                                         state.faceTallies.end(), std::int64_t{0}))
                    .c_str());
    return 0;
}

}  // namespace

HeadlessCommand TestThrowsCommand() {
    return {
        .leading = {kTestThrows, QStringLiteral("FILE"),
                    QStringLiteral("Reads real dice's throws from the CSV file FILE, in the order "
                                   "thrown, one a line: the face (1 to 6) of each die separated by "
                                   "commas, or the throw's sum; a first line of names is a "
                                   "header, \"sum\" saying each line is a sum. Prints the fit of "
                                   "the sums, the evidence and the face test against the dice "
                                   "tested against, and each face's estimated chance with its "
                                   "intervals, without a window.")},
        .takes = {kDiceOption, kWeightsOption, kLabelsOption, kAgainstOption},
        .own = {},
        .usage = QStringLiteral("rollwick --test-throws FILE [--dice D] [--weights a,b,c,d,e,f] "
                                "[--labels a,b,c,d,e,f] [--against force|fair|a,b,c,d,e,f]"),
        .prepare = [](OptionReader& read) -> std::function<int()> {
            const ThrowsTested tested = ThrowsAsked(read);
            return [tested] { return PrintTests(tested); };
        },
    };
}

}  // namespace rollwick
