#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the custom lists replaced in the database, so that taking a list out again puts back the
// entries its addition replaced instead of leaving no entry at all. The records live in their own
// small file beside the database (the database file keeps its format), one a line: the short form,
// a Tab, the stored expansion the list put in, a Tab, the stored expansion it replaced (markers
// included). Records stack: of two lists that replaced the same short form, the later one is
// undone first. A record is used only while the entry is still exactly what the list put in, so
// a record that no longer fits (the entry was edited, another database is in use) changes nothing.
struct ListReplacement {
    QString ShortForm;
    QString Put;
    QString Was;
};

class ListReplacements {
public:
    static inline const QString FileName = QStringLiteral("DOrArure.lists");

    // Reads the records of a file's text; lines that are no record are skipped.
    static ListReplacements FromText(const QString& text);
    // The file's text: a first line that names it, then one record a line, each ended by CR LF.
    QString ToText() const;

    void Remember(const QString& shortForm, const QString& put, const QString& was);
    // Takes out and gives the latest record of the short form whose Put is `current`.
    std::optional<ListReplacement> Take(const QString& shortForm, const QString& current);

    bool Changed() const { return changed_; }
    const std::vector<ListReplacement>& Records() const { return records_; }

private:
    std::vector<ListReplacement> records_;
    bool changed_ = false;
};
