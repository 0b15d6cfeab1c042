#pragma once

#include <QString>

// The short forms activated during this run, newest first, one "short form, TAB, expansion" line
// each, every line followed by CR LF. It keeps the newest lines only, as many as its display shows,
// so that a long session does not make it grow without end.
class ActivatedList {
public:
    static constexpr int MostLines = 15;

    // Puts the lines (one or more, without a final CR LF) in front of the list.
    void Add(const QString& lines);
    const QString& Text() const { return text_; }
    bool IsEmpty() const { return text_.isEmpty(); }
    // Additions made in this run.
    int AddedCount() const { return addedCount_; }

private:
    QString text_;
    int addedCount_ = 0;
};
