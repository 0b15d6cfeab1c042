/*
 * Keeps records of a short form, the text put in for it and the text it replaced, saved as a
 * header line followed by one tab-separated line per record. FromText reads that form back,
 * Remember appends a record, and Take removes the newest record matching a short form and its
 * current text; both of these set changed_.
 */
#include "expander/ListReplacements.h"

#include <QStringList>

namespace {

const QString Header = QStringLiteral("Zadeduza custom-list replacements 1");

} // namespace

ListReplacements ListReplacements::FromText(const QString& text) {
    ListReplacements replacements;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : lines.split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        // The header line and any blank or short lines fail this test and are dropped; the third
        // field may be empty.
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
    records_.push_back({shortForm, put, was});
    changed_ = true;
}

std::optional<ListReplacement> ListReplacements::Take(const QString& shortForm, const QString& current) {
    for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
        if (record->ShortForm == shortForm && record->Put == current) {
            ListReplacement taken = *record;
            // std::next(record).base() is the forward iterator of the same element record points
            // at.
            records_.erase(std::next(record).base());
            changed_ = true;
            return taken;
        }
    }
    return std::nullopt;
}
