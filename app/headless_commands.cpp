// SPDX-License-Identifier: MIT
#include "headless_commands.h"

#include <QCommandLineOption>
#include <algorithm>
#include <optional>

#include "command_line_words.h"
#include "experiment_command.h"
#include "headless_command.h"
#include "power_curve_command.h"
#include "readouts/words.h"
#include "run_command.h"
#include "test_throws_command.h"

namespace rollwick {

namespace {

/// Every headless command, in the order a command line is matched against them: the first
/// whose own option is given is the one asked for. The power curve takes --experiments, which
/// leads a command of its own, so it comes first.
std::vector<HeadlessCommand> Commands() {
    return {PowerCurveCommand(), ExperimentsCommand(), TestThrowsCommand(), RunCommand()};
}

/// The options that several commands share, described once; --throws, which leads the run's
/// command, is described there.
std::vector<HeadlessOption> SharedOptions() {
    return {
        {kDiceOption, QStringLiteral("D"),
         QStringLiteral("throws D dice, %1 (1 unless given).")
             .arg(QString::fromStdString(DiceChoicesText()))},
        {kWeightsOption, QStringLiteral("a,b,c,d,e,f"),
         QStringLiteral("the weight of each face, six whole numbers from 0 to %1 (all 1 unless "
                        "given).")
             .arg(kMaxWeight)},
        {kLabelsOption, QStringLiteral("a,b,c,d,e,f"),
         QStringLiteral("the value each face counts, six whole numbers from 1 to 6 "
                        "(1,2,3,4,5,6 unless given).")},
        {kAgainstOption, QStringLiteral("force|fair|a,b,c,d,e,f"),
         QStringLiteral("tests against the dice in force, against fair dice, or against dice of "
                        "your own, weighing each face a whole number from 0 to %1, not all 0 "
                        "(fair unless given).")
             .arg(kMaxWeight)},
        {kThreadsOption, QStringLiteral("T"),
         QStringLiteral("runs on T threads (every core unless given); the outcomes are the same "
                        "on any number.")},
        {kCsvOption, QStringLiteral("FILE"),
         QStringLiteral("writes the table of the results to FILE, whole or not at all: one row "
                        "per experiment, or per number of throws of the power curve.")},
    };
}

/// True when `command` takes the option `name`: its own or one it shares.
bool Takes(const HeadlessCommand& command, const QString& name) {
    return name == command.leading.name || command.takes.contains(name) ||
           std::any_of(command.own.begin(), command.own.end(),
                       [&](const HeadlessOption& option) { return option.name == name; });
}

/// «--a», «--a or --b», «--a, --b or --c»: the commands that take the option `name`.
QString CommandsTaking(const std::vector<HeadlessCommand>& commands, const QString& name) {
    QStringList leading;
    for (const HeadlessCommand& command : commands) {
        if (Takes(command, name)) leading << QStringLiteral("--") + command.leading.name;
    }
    const QString last = leading.takeLast();
    return leading.isEmpty() ? last
                             : leading.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

/// Every option of the commands but --seed, each once: the leading ones, the shared ones and
/// each command's own.
std::vector<HeadlessOption> EveryOption(const std::vector<HeadlessCommand>& commands) {
    std::vector<HeadlessOption> every;
    for (const HeadlessCommand& command : commands) every.push_back(command.leading);
    for (const HeadlessOption& shared : SharedOptions()) every.push_back(shared);
    for (const HeadlessCommand& command : commands) {
        every.insert(every.end(), command.own.begin(), command.own.end());
    }
    return every;
}

/// True when `name` is one of `every`'s.
bool IsAmong(const std::vector<HeadlessOption>& every, const QString& name) {
    return std::any_of(every.begin(), every.end(),
                       [&](const HeadlessOption& option) { return option.name == name; });
}

/// The option named in `argument` as typed up to any joined value, without its dashes; empty
/// for an argument that is not a long option.
QString OptionNamed(const QString& argument) {
    if (!argument.startsWith(QStringLiteral("--"))) return {};
    return argument.section(u'=', 0, 0).mid(2);
}

/// The command that `arguments` ask for: the first whose own option is among them.
std::optional<HeadlessCommand> CommandAsked(const std::vector<HeadlessCommand>& commands,
                                            const QStringList& arguments) {
    for (const HeadlessCommand& command : commands) {
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            if (OptionNamed(arguments[i]) == command.leading.name) return command;
        }
    }
    return std::nullopt;
}

/// The first option of `arguments` that `command` does not take, without its dashes, or empty.
QString FirstNotTaken(const HeadlessCommand& command, const QCommandLineParser& parser) {
    for (const QString& name : parser.optionNames()) {
        if (!Takes(command, name)) return name;
    }
    return {};
}

int Refuse(const QString& reason, const HeadlessCommand& command) {
    return ReportUsageError(reason, command.usage.toUtf8().constData());
}

/// Refuses `arguments`, which give an option of the headless work (AsksForHeadlessWork()) but
/// no command that takes it, naming the first such option and the commands that take it.
int RefuseWithoutCommand(const std::vector<HeadlessCommand>& commands,
                         const QStringList& arguments) {
    const std::vector<HeadlessOption> every = EveryOption(commands);
    const auto given =
        std::find_if(arguments.begin() + 1, arguments.end(),
                     [&](const auto& argument) { return IsAmong(every, OptionNamed(argument)); });
    const QString name = OptionNamed(*given);
    const auto first =
        std::find_if(commands.begin(), commands.end(),
                     [&](const HeadlessCommand& command) { return Takes(command, name); });
    return Refuse(QStringLiteral("The option '--%1' works only with %2.")
                      .arg(name, CommandsTaking(commands, name)),
                  *first);
}

}  // namespace

void AddHeadlessOptions(QCommandLineParser& parser) {
    const std::vector<HeadlessCommand> commands = Commands();
    for (const HeadlessOption& option : EveryOption(commands)) {
        const bool leads = std::any_of(commands.begin(), commands.end(), [&](const auto& command) {
            return command.leading.name == option.name;
        });
        const QString description =
            leads ? option.description
                  : QStringLiteral("With %1: %2")
                        .arg(CommandsTaking(commands, option.name), option.description);
        parser.addOption(QCommandLineOption(option.name, description, option.valueName));
    }
}

bool AsksForHeadlessWork(const QStringList& arguments) {
    const std::vector<HeadlessOption> every = EveryOption(Commands());
    return std::any_of(
        arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
        [&](const QString& argument) { return IsAmong(every, OptionNamed(argument)); });
}

int RunHeadlessCommand(const QStringList& arguments) {
    const std::vector<HeadlessCommand> commands = Commands();
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(kSeedOption, QString(), QStringLiteral("S")));
    AddHeadlessOptions(parser);
    const std::optional<HeadlessCommand> asked = CommandAsked(commands, arguments);
    const bool parsed = parser.parse(arguments);
    if (!asked) return RefuseWithoutCommand(commands, arguments);
    const HeadlessCommand& command = *asked;
    if (!parsed) return Refuse(parser.errorText(), command);
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(UnexpectedArgumentReason(parser.positionalArguments().constFirst()), command);
    }
    if (const QString name = FirstNotTaken(command, parser); !name.isEmpty()) {
        return Refuse(QStringLiteral("The option '--%1' works only with %2.")
                          .arg(name, CommandsTaking(commands, name)),
                      command);
    }
    OptionReader read(parser, command.leading.name);
    const std::function<int()> work = command.prepare(read);
    if (read.refusal()) return Refuse(*read.refusal(), command);
    return work();
}

}  // namespace rollwick
