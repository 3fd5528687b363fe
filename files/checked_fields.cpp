// SPDX-License-Identifier: MIT
#include "files/checked_fields.h"

#include <QLocale>
#include <cmath>
#include <utility>

namespace rollwick {

void FieldFault::raise(const QString& reason) {
    if (!reason_) reason_ = reason;
}

CheckedFields::CheckedFields(const QJsonObject& object, QString prefix, FieldFault& fault)
    : object_(object), prefix_(std::move(prefix)), fault_(fault) {}

// The prefix is the path to this object, so field "count" under the prefix "dice." is shown as
// “dice.count”. Both parts go into one arg call, which keeps a percent sign in either from being
// taken for a place marker.
QString CheckedFields::shown(const char* name) const {
    return QStringLiteral("\u201c%1%2\u201d").arg(prefix_, QLatin1StringView(name));
}

// A field holding an explicit null counts as present here, and fails later by its type instead of
// as missing.
std::optional<QJsonValue> CheckedFields::field(const char* name) {
    if (fault_.raised()) return std::nullopt;
    const auto found = object_.constFind(QLatin1StringView(name));
    if (found == object_.constEnd()) {
        fault_.raise(QStringLiteral("the field %1 is missing").arg(shown(name)));
        return std::nullopt;
    }
    return *found;
}

void CheckedFields::wrongType(const char* name, const char* what) {
    fault_.raise(
        QStringLiteral("the field %1 is not %2").arg(shown(name), QLatin1StringView(what)));
}

std::optional<std::int64_t> WholeNumberOf(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    // Qt keeps a number written without a fraction or an exponent as a 64-bit integer when it
    // fits; any other number reads back as itself only if it is whole and within 2^53.
    const std::int64_t whole = value.toInteger(-1);
    // -1 is both the fallback and a possible value, so the double settles it: 2.5 gives -1 but
    // reads as 2.5 and is refused, while a real -1 is returned.
    if (whole != -1 || value.toDouble() == -1.0) return whole;
    return std::nullopt;
}

std::optional<double> FiniteNumberOf(const QJsonValue& value) {
    const double read = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(read)) return std::nullopt;
    return read;
}

namespace {

QString Shown(std::int64_t value) {
    return Grouped(value);
}

QString Shown(double value) {
    return QString::number(value);
}

}  // namespace

template <typename T, typename As>
std::optional<T> CheckedFields::checked(const QJsonValue& value, const char* name, const char* what,
                                        const char* verb, T lowest, T highest, As as) {
    const std::optional<T> read = as(value);
    if (!read) {
        wrongType(name, what);
    } else if (*read < lowest || *read > highest) {
        fault_.raise(QStringLiteral("the field %1 %2 %3, outside %4 to %5")
                         .arg(shown(name), QLatin1StringView(verb), Shown(*read), Shown(lowest),
                              Shown(highest)));
    } else {
        return read;
    }
    return std::nullopt;
}

template <typename T, typename As>
std::vector<T> CheckedFields::entries(const char* name, qsizetype size, const char* what, T lowest,
                                      T highest, As as) {
    // The result has `size` entries even after a fault, so a caller may index it before looking at
    // the fault. Entries from the first bad one on stay at `lowest`.
    std::vector<T> read(static_cast<std::size_t>(size), lowest);
    const QJsonArray array = list(name, size, size);
    for (qsizetype i = 0; i < array.size() && !fault_.raised(); ++i) {
        const std::optional<T> entry = checked(array[i], name, what, "holds", lowest, highest, as);
        if (entry) read[static_cast<std::size_t>(i)] = *entry;
    }
    return read;
}

std::int64_t CheckedFields::integer(const char* name, std::int64_t lowest, std::int64_t highest) {
    const std::optional<QJsonValue> value = field(name);
    if (!value) return lowest;
    return checked(*value, name, "a whole number", "is", lowest, highest, WholeNumberOf)
        .value_or(lowest);
}

double CheckedFields::number(const char* name, double lowest, double highest) {
    const std::optional<QJsonValue> value = field(name);
    if (!value) return lowest;
    return checked(*value, name, "a number", "is", lowest, highest, FiniteNumberOf)
        .value_or(lowest);
}

bool CheckedFields::boolean(const char* name) {
    const std::optional<QJsonValue> value = field(name);
    if (value && !value->isBool()) wrongType(name, "true or false");
    // toBool gives false for any other type, so a wrong type needs no branch of its own; text and
    // object rely on the same rule.
    return value && value->toBool();
}

QString CheckedFields::text(const char* name) {
    const std::optional<QJsonValue> value = field(name);
    if (value && !value->isString()) wrongType(name, "a text");
    return value ? value->toString() : QString();
}

QJsonObject CheckedFields::object(const char* name) {
    const std::optional<QJsonValue> value = field(name);
    if (value && !value->isObject()) wrongType(name, "an object");
    return value ? value->toObject() : QJsonObject();
}

// If the object is missing or of the wrong type, the fault is already raised, so reads from the
// empty one returned add no misleading "missing" message.
CheckedFields CheckedFields::inner(const char* name) {
    return {object(name), prefix_ + QLatin1StringView(name) + u'.', fault_};
}

// The bounds are on the number of entries, both included. Where `lowest` is 0, an empty result may
// be a valid list, and only the fault tells the two apart.
QJsonArray CheckedFields::list(const char* name, qsizetype lowest, qsizetype highest) {
    const std::optional<QJsonValue> value = field(name);
    if (!value) return {};
    if (!value->isArray()) {
        wrongType(name, "a list");
        return {};
    }
    const QJsonArray array = value->toArray();
    if (array.size() < lowest || array.size() > highest) {
        const QString entries =
            lowest == highest ? Grouped(lowest)
                              : QStringLiteral("%1 to %2").arg(Grouped(lowest), Grouped(highest));
        fault_.raise(QStringLiteral("the field %1 has %2 entries where it should have %3")
                         .arg(shown(name), Grouped(array.size()), entries));
        return {};
    }
    return array;
}

std::vector<std::int64_t> CheckedFields::integers(const char* name, qsizetype size,
                                                  std::int64_t lowest, std::int64_t highest) {
    return entries(name, size, "a list of whole numbers", lowest, highest, WholeNumberOf);
}

std::vector<double> CheckedFields::numbers(const char* name, qsizetype size, double lowest,
                                           double highest) {
    return entries(name, size, "a list of numbers", lowest, highest, FiniteNumberOf);
}

// The locale is fixed, so 1234567 reads 1,234,567 whatever the system's settings.
QString Grouped(std::int64_t value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qlonglong>(value));
}

}  // namespace rollwick
