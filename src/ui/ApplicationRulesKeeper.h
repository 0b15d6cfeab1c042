#pragma once

#include "settings/ApplicationRules.h"

#include <QString>

#include <utility>

class Platform;
class ProgramFolder;
class TargetWindowTracker;

// The rules for applications (Applications.txt) as they apply to the application the user types in:
// whether short forms expand there, whether Ctrl+C there keeps a clip, how texts are typed there. The
// rule of the target application is looked up again only when it or the rules change.
class ApplicationRulesKeeper {
public:
    struct Context {
        Platform& Desktop;
        ProgramFolder& Folder;
        const TargetWindowTracker& Target;
        QString WindowTitle;
    };

    explicit ApplicationRulesKeeper(Context context) : c_(std::move(context)) {}

    // Reads the file at start; tells once of lines it cannot use and of a damaged file kept aside.
    // With `saveChanges` false (Protected Mode) nothing is written, now or later.
    void Load(bool saveChanges);

    // The rule of the target application (the usual one where it has none, or none is known).
    const ApplicationRule& TargetRule();
    // The target application's name as the user reads it; "" when the desktop does not tell.
    QString TargetName();
    // The name of the application in front when the rules keep short forms from expanding there; "".
    QString PausedApplication();
    bool KeepsClipsInTarget() { return TargetRule().KeepClips; }
    TypingMethod MethodForTarget() { return TargetRule().Method; }

    // The Hold menu's switch: expansion in the target application on or off, saved at once.
    void ToggleExpandInTarget();
    const ApplicationRules& Rules() const { return rules_; }
    // New rules from the rules window, saved at once; false (after a message) when they could not be.
    bool SetRules(const ApplicationRules& rules);

private:
    bool Save();

    Context c_;
    ApplicationRules rules_;
    bool saveChanges_ = true;
    bool ruleKnown_ = false;
    int ruleFor_ = 0; // the target window change the rule was looked up for
    ApplicationRule targetRule_;
};
