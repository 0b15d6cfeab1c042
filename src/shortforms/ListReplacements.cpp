/*
 * Keeps a stack of records of what custom lists replaced, read from and written to the text of the
 * replacements file. FromText and ToText convert between the records and the file. Remember pushes
 * a record, and Take removes the latest record that matches the entry as it is now. Both of these
 * set changed_, so the caller writes the file back only after one of them changed it.
 */
#include "shortforms/ListReplacements.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString Header = QStringLiteral("Zadeduza custom-list replacements 1");

} // namespace

// The header line has no Tab and is skipped like any other non-record. A record needs exactly
// three fields with a non-empty short form and Put; Was may be empty.
ListReplacements ListReplacements::FromText(const QString& text) {
    ListReplacements replacements;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : lines.split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3 || fields[0].isEmpty() || fields[1].isEmpty()) {
            continue;
        }
        replacements.records_.push_back({fields[0], fields[1], fields[2]});
    }
    return replacements;
}

QString ListReplacements::ToText() const {
    QString text = Header + QStringLiteral("\r\n");
    for (const ListReplacement& record : records_) {
        text += record.ShortForm + u'\t' + record.Put + u'\t' + record.Was + QStringLiteral("\r\n");
    }
    return text;
}

void ListReplacements::Remember(const QString& shortForm, const QString& put, const QString& was) {
    // A list added again leaves its entry as it was: what the first addition replaced is what its
    // removal must put back, so no record of "no change" goes on top of it.
    if (put == was && std::any_of(records_.begin(), records_.end(), [&](const ListReplacement& record) {
            return record.ShortForm == shortForm && record.Put == put;
        })) {
        return;
    }
    records_.push_back({shortForm, put, was});
    changed_ = true;
}

// The search runs from the end, so the latest record wins. For example, with records (ab, X, Y)
// then (ab, Z, X), Take("ab", "Z") gives the second and Take("ab", "X") then gives the first.
// std::next(record).base() is the forward iterator of the same element.
std::optional<ListReplacement> ListReplacements::Take(const QString& shortForm, const QString& current) {
    for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
        if (record->ShortForm == shortForm && record->Put == current) {
            ListReplacement taken = *record;
            records_.erase(std::next(record).base());
            changed_ = true;
            return taken;
        }
    }
    return std::nullopt;
}
