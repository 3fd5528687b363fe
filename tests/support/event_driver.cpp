// SPDX-License-Identifier: MIT
#include "support/event_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <regex>
#include <sstream>
#include <vector>

#include "sim/dice_count.h"
#include "sim/entered_throws.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "support/unknown_dice_texts.h"

namespace rollwick::testing {
namespace {

// The button of a press, and its name in the event's description.
struct Button {
    MouseButton button;
    const char* name;
};
// A byte taken modulo 3 picks the entry, so 0 is left, 1 is right and 2 is other. Reordering the
// rows changes what a stored byte sequence does.
constexpr std::array<Button, 3> kButtons{
    {{MouseButton::Left, "left"}, {MouseButton::Right, "right"}, {MouseButton::Other, "other"}}};

// Bar geometry is floating point and grows by repeated subtraction, so compare with a tolerance
// far below a pixel (15 twips) yet far above the rounding of 10,000 additions.
constexpr double kTwipsTolerance = 1e-6 * kAxisBottom;

// A combo text that is no choice name, beside the names themselves and raw bytes of the input.
const std::string& UnknownComboText(std::uint8_t kind) {
    const auto& texts = UnknownDiceTexts();
    return texts[kind % texts.size()].text;
}

// How many throws the coming tick makes, worked out from the engine's state table rather than
// from its code: the counter first steps towards 1, an idle engine starts the mode in force,
// and a counter of 1 throws once, or a burst when flat out, but never past a Stop After number
// that the throws since the reset have not reached.
std::int64_t ThrowsOfNextTick(const DiceState& state, std::int64_t throwsSinceReset) {
    // Works on a copy, as the tick itself has yet to run. The steps below fall through within one
    // tick: 2 becomes 1 and throws now, 6 becomes 5 and does not, and -1 becomes 0 and goes on to
    // start the mode in force.
    int counter = state.rollState;
    if (counter < 0) ++counter;
    if (counter > 1) --counter;
    if (counter == 0) {
        counter = state.rollMode == RollMode::KeepRolling ? 6
                  : state.rollMode == RollMode::FlatOut   ? 1
                                                          : 0;
    }
    if (counter != 1) return 0;
    const std::int64_t wanted = state.rollMode == RollMode::FlatOut ? kBurstThrows : 1;
    if (state.stopAfter == 0) return wanted;
    // The lower bound matters when a number is chosen that the throws have already passed: 100
    // after 120 throws gives -20, read as 0. With 99 of 100 thrown, one throw is left however
    // large the burst.
    return std::clamp<std::int64_t>(state.stopAfter - throwsSinceReset, 0, wanted);
}

bool NearlyEqual(double a, double b) {
    return std::abs(a - b) <= kTwipsTolerance;
}

}  // namespace

std::string ByteReader::take(std::size_t count) {
    // The inner min keeps the unsigned subtraction from wrapping round should at_ ever lie past
    // the end. Asked for 15 bytes with 4 left, it takes 4.
    const std::size_t n = std::min(count, bytes_.size() - std::min(at_, bytes_.size()));
    std::string out(reinterpret_cast<const char*>(bytes_.data()) + at_, n);
    at_ += n;
    return out;
}

EventDriver::EventDriver(std::uint64_t seed) : state_(StartUp(seed)) {}

void EventDriver::tickTimer1() {
    // Must come before the tick, which changes the roll state that the prediction reads.
    // CheckState() later holds this count against the one in the histogram, so the two are reached
    // by separate ways.
    throwsSinceReset_ += ThrowsOfNextTick(state_, throwsSinceReset_);
    Timer1Tick(state_, sources_);
}

// Resets only what the checks expect, not the state. It has to run after applyNext() has noted the
// old bar step, or that note would overwrite the first step set here.
void EventDriver::reset() {
    throwsSinceReset_ = 0;
    lastBarStep_ = kFirstBarStep;
}

std::string EventDriver::applyNext(ByteReader& in) {
    // Noted before the event so that the check can tell whether the bar step grew. Events that
    // clear the counts replace it through reset(), since their return to the first step would
    // otherwise be reported as growth.
    lastBarStep_ = state_.barStep;
    const std::uint8_t kind = in.next();
    // The first byte chooses the event and each case then reads the further bytes it needs, so
    // adding or reordering cases gives stored sequences another meaning. A byte of 27 leaves 13,
    // which is the default case.
    switch (kind % 14) {
        case 0: {
            // Throwing needs runs of ticks, so one event stands for up to 32 of them.
            const int ticks = 1 + in.next() % 32;
            // Throws are predicted tick by tick, but the state is checked only once, after the
            // last tick, and against the bar step from before the first.
            for (int i = 0; i < ticks; ++i) tickTimer1();
            return "Timer1 x" + std::to_string(ticks);
        }
        case 1:
            DivideTimerTick(state_);
            return "DivideTimer";
        case 2: {
            // Index and button are read in separate statements because C++ leaves the order of
            // evaluating a call's arguments open, and the same bytes must give the same event.
            const int index = in.next() % kFaceCount;
            const Button& press = kButtons[in.next() % kButtons.size()];
            BtnProbsMouseDown(state_, index, press.button);
            return "btnProbs(" + std::to_string(index) + ") " + press.name + " button";
        }
        case 3: {
            const int index = in.next() % kFaceCount;
            const Button& press = kButtons[in.next() % kButtons.size()];
            ImgSmallMouseDown(state_, index, press.button);
            return "imgSmall(" + std::to_string(index) + ") " + press.name + " button";
        }
        case 4:
            Command1Click(state_);
            return "Command1";
        case 5:
            Command2Click(state_);
            return "Command2";
        case 6:
            Command3Click(state_);
            // From here the check expects no throws at all in the histogram.
            reset();
            return "Command3";
        case 7:
            BtnEx1Click(state_);
            return "btnEx1";
        case 8: {
            // No reset here: the throws made so far stand, so the number chosen may already be
            // reached or passed.
            const std::int64_t throws = kStopAfterChoices[in.next() % kStopAfterChoices.size()];
            ChooseStopAfter(state_, throws);
            return "Stop After " + std::to_string(throws);
        }
        case 9: {
            // One byte serves twice: an even one repeats the run, an odd one starts a new run and
            // is itself the seed.
            const std::uint8_t seed = in.next();
            reset();
            if (seed % 2 == 0) {
                RunAgain(state_);
                return "Run Again";
            }
            NewRun(state_, seed);
            return "New Run " + std::to_string(seed);
        }
        case 10: {
            // Even bytes choose fair dice, 1 modulo 4 the dice in force and 3 modulo 4 own
            // weights: 6, 5 and 7 in turn. The throws expected stay as they were.
            const std::uint8_t which = in.next();
            if (which % 2 == 0) {
                ChooseTestAgainst(state_, TestAgainst::FairDice);
                return "Test Against Fair Dice";
            }
            if (which % 4 == 1) {
                ChooseTestAgainst(state_, TestAgainst::DiceInForce);
                return "Test Against The Dice in Force";
            }
            // Dice of My Own: six weights from the next bytes, all 0 read as all 1.
            std::array<std::int16_t, kFaceCount> weights{};
            for (std::int16_t& weight : weights) weight = static_cast<std::int16_t>(in.next() % 8);
            // This also covers a sequence that ends here, as the reader then supplies six zeros.
            if (!AreOwnWeights(weights)) weights.fill(1);
            ChooseOwnDice(state_, weights);
            return "Test Against Dice of My Own";
        }
        case 11: {
            const bool hidden = in.next() % 2 == 0;
            HideTheWeights(state_, hidden);
            return hidden ? "Hide the Weights" : "Show the Weights";
        }
        case 12: {
            // Entered throws: a few, each die's face from a byte, as Enter Throws… makes them.
            EnteredThrows throws{
                .as = ThrowsFrom::EnteredFaces, .dice = state_.diceCount, .values = {}};
            const int count = 1 + in.next() % 8;
            // The values lie in one flat list, a face for each die of each throw: 2 throws of 3
            // dice need 6 values.
            for (int i = 0; i < count * state_.diceCount; ++i) {
                throws.values.push_back(static_cast<std::int16_t>(1 + in.next() % kFaceCount));
            }
            EnterThrows(state_, throws);
            // The reset restores the bar step and sets the throws to 0, so the count of entered
            // throws has to be set after it.
            reset();
            throwsSinceReset_ = count;
            return "Enter Throws x" + std::to_string(count);
        }
        default: {
            const std::uint8_t how = in.next();
            std::string text;
            // Bytes up to 127 pick a choice name, 128 to 191 an unknown text, and the rest take
            // raw input of up to 15 bytes: 200 takes 8 and 192 takes none.
            if (how < 128) {
                text = std::string(choiceNames[how % choiceNames.size()]);
            } else if (how < 192) {
                text = UnknownComboText(how);
            } else {
                text = in.take(how % 16);
            }
            CmbDiceChange(state_, text);
            // Applies to whatever text was sent, so the check expects an empty histogram after an
            // unknown text too.
            reset();
            return "cmbDice \"" + text.substr(0, 20) + "\" (" + std::to_string(text.size()) +
                   " bytes)";
        }
    }
}

// Collects the breaches instead of stopping at the first, each ending in "; ", so that one report
// shows what went wrong together. Only the exact distribution waits until the earlier checks have
// passed.
std::string CheckState(const DiceState& s, std::int64_t throwsSinceReset, double lastBarStep) {
    std::ostringstream why;
    for (int k = 0; k < kFaceCount; ++k) {
        if (s.faceLabels[k] < 1 || s.faceLabels[k] > 6)
            why << "label of face " << k + 1 << " is " << s.faceLabels[k] << "; ";
        if (s.faceWeights[k] < 0 || s.faceWeights[k] > kMaxWeight)
            why << "weight of face " << k + 1 << " is " << s.faceWeights[k] << "; ";
    }
    const int total = std::accumulate(s.faceWeights.begin(), s.faceWeights.end(), 0);
    double probTotal = 0;
    for (int k = 0; k < kFaceCount; ++k) {
        // Compared exactly, so the state must hold the very double that this division gives. If
        // all weights are 0 the quotient is NaN, which differs from everything and is reported.
        if (s.faceProbs[k] != static_cast<double>(s.faceWeights[k]) / total)
            why << "probability of face " << k + 1 << " does not follow its weight; ";
        probTotal += s.faceProbs[k];
    }
    if (std::abs(probTotal - 1.0) > 1e-12) why << "probabilities add up to " << probTotal << "; ";

    const std::int64_t counted = ThrowCount(s.sumCounts);
    if (counted != throwsSinceReset)
        why << counted << " counted but " << throwsSinceReset << " thrown since the reset; ";
    if (s.barStep > lastBarStep || s.barStep <= 0) why << "bar step grew to " << s.barStep << "; ";

    // The highest sum of the dice, 18 for three of them. Bars 1 to 18 must then show, even 1 and
    // 2, which three dice cannot throw, while bar 0 stays hidden.
    const int lastBar = 6 * s.diceCount;
    for (int bar = 0; bar <= kMaxSum; ++bar) {
        const BarShape& b = s.controls.shpBar[bar];
        if (b.visible != (bar >= 1 && bar <= lastBar)) why << "bar " << bar << " shown wrongly; ";
        if (!b.visible) continue;
        if (!NearlyEqual(b.top + b.height, kAxisBottom))
            why << "bar " << bar << " does not stand on the x axis; ";
        // A count of 5 at a bar step of 336 must stand 1680 twips high.
        if (!NearlyEqual(b.height, static_cast<double>(s.sumCounts[bar]) * s.barStep))
            why << "bar " << bar << " is not its count times the bar step; ";
        if (b.top < kAxisTop - kTwipsTolerance) why << "bar " << bar << " is above the y axis; ";
    }
    for (int bar = lastBar + 1; bar <= kMaxSum; ++bar)
        if (s.sumCounts[bar] != 0) why << "sum " << bar << " counted beyond the dice; ";

    static const std::regex probCaption(R"(p\([1-6]\) = (0|1|[1-9][0-9]*/[1-9][0-9]*))");
    static const std::regex hiddenCaption(R"(p\([1-6]\) = \?)");
    // A space or a minus comes first, then a number without needless zeros: " 3.5" and "-0.25"
    // pass, " 3.50" and " 03" do not.
    static const std::regex number(R"(( |-)(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    // The pattern accepts any face from 1 to 6, so the character at index 2 ties the caption to
    // its own button. It is read only once the pattern has matched.
    for (int k = 0; k < kFaceCount; ++k)
        if (!std::regex_match(s.controls.btnProbs[k],
                              s.weightsHidden ? hiddenCaption : probCaption) ||
            s.controls.btnProbs[k][2] != '1' + k)
            why << "weight caption \"" << s.controls.btnProbs[k] << "\"; ";
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const std::string& caption = s.controls.lblStatistics[i];
        const std::string_view head(kStatistics[i].caption);
        // The comparison comes first for a reason: a caption shorter than its head fails it, and
        // the second substr, which would throw for a start beyond the end, is not reached.
        if (caption.substr(0, head.size()) != head ||
            !std::regex_match(caption.substr(head.size()), number))
            why << "statistics caption \"" << caption << "\"; ";
    }
    if (std::find(modeCaptions.begin(), modeCaptions.end(), s.controls.command2) ==
        modeCaptions.end())
        why << "mode button \"" << s.controls.command2 << "\"; ";
    if (s.controls.btnEx1 != "Set to Example 1" && s.controls.btnEx1 != "Ex1" &&
        s.controls.btnEx1 != "Std")
        why << "Example 1 button \"" << s.controls.btnEx1 << "\"; ";
    // choiceIndex counts from 1, the names from 0. Whatever text was sent, the box must end up
    // showing the name of the choice in force.
    if (s.controls.cmbDice != choiceNames[s.choiceIndex - 1])
        why << "dice choice text \"" << s.controls.cmbDice.substr(0, 20) << "\"; ";
    if (s.stopAfter > 0 && counted >= s.stopAfter &&
        (s.rollMode != RollMode::SingleThrows || s.rollState != kAtRest ||
         s.controls.command2 != ModeCaptionOf(RollMode::SingleThrows)))
        why << "stopped at " << s.stopAfter << " but the engine is not at rest; ";

    // The exact distribution of the dice in force lies between the sums of their lowest and
    // their highest label that can show, and so do its median and mode. It is formed only for
    // a die it can be formed for, and the checks above report any other.
    if (!why.str().empty()) return why.str();
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(s));
    // Starting from the opposite ends lets the first face that can show set both. At least one has
    // a weight above 0, or the probabilities would have been reported above.
    int lowLabel = 6, highLabel = 1;
    for (int k = 0; k < kFaceCount; ++k) {
        if (s.faceWeights[k] == 0) continue;
        lowLabel = std::min<int>(lowLabel, s.faceLabels[k]);
        highLabel = std::max<int>(highLabel, s.faceLabels[k]);
    }
    // Three dice labelled 1 to 6 whose 6 has weight 0 reach from 3 to 15.
    const int lowSum = s.diceCount * lowLabel, highSum = s.diceCount * highLabel;
    const double exactTotal =
        std::accumulate(exact.probability.begin(), exact.probability.end(), 0.0);
    if (std::abs(exactTotal - 1.0) > 1e-12)
        why << "exact probabilities add up to " << exactTotal << "; ";
    for (int sum = 0; sum <= kMaxSum; ++sum) {
        // Only sums outside the range must have probability 0. Gaps inside it are allowed: two
        // dice with just the labels 1 and 6 give 2, 7 and 12.
        const bool reachable = sum >= lowSum && sum <= highSum;
        if (exact.probability[sum] < 0 || (!reachable && exact.probability[sum] > 0))
            why << "exact P(" << sum << ") is " << exact.probability[sum] << "; ";
    }
    if (exact.probability[lowSum] <= 0 || exact.probability[highSum] <= 0)
        why << "exact distribution misses an end of " << lowSum << " to " << highSum << "; ";
    for (const double centre : {exact.median, exact.mode}) {
        // Both must be whole or half numbers: 10.5 doubles to 21 and passes, 10.25 doubles to 20.5
        // and does not.
        if (centre < lowSum || centre > highSum || std::floor(2 * centre) != 2 * centre)
            why << "exact median or mode " << centre << "; ";
    }
    if (const auto fit = FitOf(s.sumCounts, exact.probability)) {
        // Written as negated comparisons so that NaN, for which every comparison with >= is false,
        // is reported as well.
        if (!(fit->chiSquare >= 0) || fit->degreesOfFreedom < 1 || !(fit->pValue >= 0) ||
            fit->pValue > 1)
            why << "fit: chi-square " << fit->chiSquare << " on " << fit->degreesOfFreedom
                << ", p = " << fit->pValue << "; ";
    }
    return why.str();
}

std::string RunEvents(std::uint64_t seed, std::span<const std::uint8_t> bytes) {
    EventDriver driver(seed);
    ByteReader in(bytes);
    std::vector<std::string> log;
    if (std::string breach = driver.check(); !breach.empty()) return "at start-up: " + breach;
    // Ends because applyNext() consumes at least one byte each time.
    while (!in.done()) {
        log.push_back(driver.applyNext(in));
        if (std::string breach = driver.check(); !breach.empty()) {
            std::ostringstream report;
            report << breach << "after event " << log.size() << "; the last events:";
            // Lists at most the last 12 events, numbered from 1: of 30 it shows 19 to 30. The size
            // is compared first because the unsigned subtraction would wrap round for a shorter
            // log.
            for (std::size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i)
                report << "\n  " << i + 1 << ": " << log[i];
            return report.str();
        }
    }
    return {};
}

}  // namespace rollwick::testing
