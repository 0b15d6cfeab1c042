#pragma once

#include "shortforms/ListReplacements.h"
#include "shortforms/ShortFormStore.h"

#include <QString>

#include <functional>

class ShortFormDatabase;

// A custom list: a text file of short forms that the user adds to the database in one run, or takes
// out again. Its first line's first word chooses the kind: "AddedWX" stores the entries as added
// ("°"), "UnactivatedWX" plain, anything else as activated ("·"). Each further line is a short form,
// a Tab and its expansion, written as the user wants it typed.
struct CustomListRun {
    // True adds the list's short forms, false removes them.
    bool Adding = true;
    // Stores one entry (UpdateShortForm in mode "A" or "U", with any refusal shown to the user).
    std::function<StoreOutcome(StoreMode, const QString& expected, const QString& shortForm,
                               const QString& expansion)>
        Store;
    // Told after every 100th line with the number of lines done so far.
    std::function<void(int lines)> Progress;
    // Where an addition remembers the entries it replaced, and a removal finds them to put them
    // back; none: nothing is remembered and a removal deletes what matches the list.
    ListReplacements* Replacements = nullptr;
};

// How a run went.
struct CustomListResult {
    // False when the text has no line end (its first line, the header, is all it holds): nothing was
    // done.
    bool Ran = false;
    // The report for the display box: what was added, activated, removed, refused or missing.
    QString Report;
    int Lines = 0;
};

inline constexpr int CustomListProgressStep = 100;

// The progress texts shown while a list runs.
QString CustomListProgressText(bool adding);

// Runs a custom list's text (its line ends CR LF, or LF) through the store, one line after the other,
// and builds the report. Adding, an entry that was there before is remembered with what it was; the
// report tells new entries as added, entries given another expansion as replaced (with what they
// replaced) and entries that only gained the activated marker as activated. Removing, an entry that
// is still what an addition made of it is put back as it was before that addition. A line without a Tab stops
// the run there: the lines before it stay applied and the report says where it stopped. A removal refused
// because it would empty a letter group counts as not removed. The database's counters are reset at the
// start.
CustomListResult RunCustomList(ShortFormDatabase& database, const QString& text, const CustomListRun& run);
