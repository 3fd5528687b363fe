// SPDX-License-Identifier: MIT
// Rollwick: reading the fields of a JSON object that came from anyone, each checked for its
// presence, its type and its range. The first fault is kept as the one thing wrong with the
// file; every read after it returns a harmless default, so a reader can read on and ask once at
// the end.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rollwick {

/// A fault of a file's fields, shared by the readers of its parts.
class FieldFault {
  public:
    /// Keeps `reason` (the end of the sentence "Could not open “name”: ...") unless a fault is
    /// kept already.
    void raise(const QString& reason);
    bool raised() const { return reason_.has_value(); }
    const std::optional<QString>& reason() const { return reason_; }

  private:
    std::optional<QString> reason_;
};

/// The fields of one object, named in faults as `prefix` then the field's name ("run.counts").
class CheckedFields {
  public:
    CheckedFields(const QJsonObject& object, QString prefix, FieldFault& fault);

    bool has(const char* name) const { return object_.contains(QLatin1StringView(name)); }
    /// The whole number `name`, from `lowest` to `highest`.
    std::int64_t integer(const char* name, std::int64_t lowest, std::int64_t highest);
    /// The finite number `name`, from `lowest` to `highest`.
    double number(const char* name, double lowest, double highest);
    bool boolean(const char* name);
    QString text(const char* name);
    QJsonObject object(const char* name);
    /// The fields of the object `name`, named in faults after this object's ("run.record.").
    CheckedFields inner(const char* name);
    /// The list `name`, of `lowest` to `highest` entries.
    QJsonArray list(const char* name, qsizetype lowest, qsizetype highest);
    /// The list `name` of exactly `size` whole numbers, each from `lowest` to `highest`.
    std::vector<std::int64_t> integers(const char* name, qsizetype size, std::int64_t lowest,
                                       std::int64_t highest);
    /// The list `name` of exactly `size` finite numbers, each from `lowest` to `highest`.
    std::vector<double> numbers(const char* name, qsizetype size, double lowest, double highest);
    /// The text `name` read as one of `names`, the names of a choice in the order of its
    /// values, `what` in the fault when it is none of them; the first value then.
    template <typename Choice, std::size_t N>
    Choice choice(const char* name, const std::array<QString, N>& names, const char* what) {
        const QString read = text(name);
        const auto found = std::find(names.begin(), names.end(), read);
        if (found != names.end()) return static_cast<Choice>(found - names.begin());
        if (!fault_.raised()) {
            fault_.raise(
                QStringLiteral("the field %1 is not %2").arg(shown(name), QLatin1String(what)));
        }
        return static_cast<Choice>(0);
    }

    /// The field's name as faults give it, quoted.
    QString shown(const char* name) const;
    FieldFault& fault() { return fault_; }
    const QString& prefix() const { return prefix_; }

  private:
    /// The field `name`, or nothing (and the fault raised) when it is missing.
    std::optional<QJsonValue> field(const char* name);
    void wrongType(const char* name, const char* what);
    /// `value` as `as` reads it, from `lowest` to `highest`; nothing, with the fault raised
    /// (the field is not `what`, or `verb` a value out of range), otherwise.
    template <typename T, typename As>
    std::optional<T> checked(const QJsonValue& value, const char* name, const char* what,
                             const char* verb, T lowest, T highest, As as);
    /// The list `name` of exactly `size` entries, each checked().
    template <typename T, typename As>
    std::vector<T> entries(const char* name, qsizetype size, const char* what, T lowest, T highest,
                           As as);

    QJsonObject object_;
    QString prefix_;
    FieldFault& fault_;
};

/// `values`, whole numbers, as a JSON list.
template <typename Values>
QJsonArray ListOf(const Values& values) {
    QJsonArray list;
    for (const auto value : values) list.append(static_cast<qint64>(value));
    return list;
}

/// Copies `read`, numbers checked to fit T, into `into` from its index `from` on, as far as
/// both reach.
template <std::size_t N, typename T>
void CopyInto(std::array<T, N>& into, const std::vector<std::int64_t>& read, std::size_t from = 0) {
    for (std::size_t i = 0; i < read.size() && from + i < N; ++i) {
        into[from + i] = static_cast<T>(read[i]);
    }
}

/// `read`, numbers checked to fit T, as an array of N (CopyInto()).
template <typename T, std::size_t N>
std::array<T, N> ArrayOf(const std::vector<std::int64_t>& read) {
    std::array<T, N> values{};
    CopyInto(values, read);
    return values;
}

/// `value` in the program's grouped form for messages, "32,767".
QString Grouped(std::int64_t value);

/// The finite number `value` holds, if it holds one.
std::optional<double> FiniteNumberOf(const QJsonValue& value);

/// The whole number `value` holds, when it holds one exactly (JSON numbers without a fraction,
/// within 64 bits).
std::optional<std::int64_t> WholeNumberOf(const QJsonValue& value);

}  // namespace rollwick
