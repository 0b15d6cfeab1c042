/*
 * Loads the rules for applications, looks up the rule of the window the user types in, and saves
 * each change the user makes. Load must run first, because it sets whether anything is written.
 * TargetRule keeps its answer until the tracker's change counter moves or the rules are replaced.
 * ToggleExpandInTarget and SetRules both end in Save, which writes nothing in Protected Mode and
 * shows a message when writing fails.
 */
#include "ui/ApplicationRulesKeeper.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/TargetWindowTracker.h"
#include "settings/ApplicationRulesFile.h"

// Clearing ruleKnown_ forces a fresh lookup, since the rules have just been replaced. A damaged
// file and unusable lines are separate cases, so both messages can appear one after the other.
void ApplicationRulesKeeper::Load(bool saveChanges) {
    saveChanges_ = saveChanges;
    const LoadedApplicationRules loaded = LoadApplicationRules(c_.Folder, saveChanges);
    rules_ = loaded.Rules;
    ruleKnown_ = false;
    const QString path = c_.Folder.FilePath(QString::fromLatin1(ApplicationRules::FileName));
    if (!loaded.KeptAs.isEmpty()) {
        c_.Desktop.MsgBox(
            QStringLiteral("%1 is damaged: Zadeduza cannot read rules from it. It has been kept as "
                           "%2, and the shipped rules for applications are used.")
                .arg(path, c_.Folder.FilePath(loaded.KeptAs)),
            MsgButtons::Ok, MsgIcon::Exclamation, c_.WindowTitle);
    }
    if (!loaded.Problems.isEmpty()) {
        c_.Desktop.MsgBox(QStringLiteral("Some lines of %1 cannot be used; the applications they name are "
                                         "treated as usual:\n\n%2")
                              .arg(path, loaded.Problems.join(u'\n')),
                          MsgButtons::Ok, MsgIcon::Exclamation, c_.WindowTitle);
    }
}

const ApplicationRule& ApplicationRulesKeeper::TargetRule() {
    // Asked on every pass of the main loop: looked up again only after a change of window or rules.
    if (!ruleKnown_ || c_.Target.TargetChanges() != ruleFor_) {
        ruleFor_ = c_.Target.TargetChanges();
        targetRule_ = rules_.Effective(c_.Target.TargetApplication());
        ruleKnown_ = true;
    }
    return targetRule_;
}

QString ApplicationRulesKeeper::TargetName() {
    const QString& shown = c_.Target.TargetApplication().DisplayName;
    // The rule's own Application name is used only when the desktop gives no display name.
    return shown.isEmpty() ? TargetRule().Application : shown;
}

QString ApplicationRulesKeeper::PausedApplication() {
    // The name is returned only while the rule stops expansion there; otherwise the result is
    // empty.
    return TargetRule().Expand ? QString() : TargetName();
}

void ApplicationRulesKeeper::ToggleExpandInTarget() {
    const ApplicationIdentity& target = c_.Target.TargetApplication();
    // With no known target there is nothing to make a rule for, so nothing changes and nothing is
    // saved.
    if (!target.IsKnown()) {
        return;
    }
    ApplicationRules changed = rules_;
    // The new value flips the effective rule, so an application without a rule gets one that is
    // the opposite of the usual behaviour.
    changed.SetExpand(target, !TargetRule().Expand);
    SetRules(changed);
}

bool ApplicationRulesKeeper::SetRules(const ApplicationRules& rules) {
    rules_ = rules;
    // This forces the next TargetRule call to look up again, even if the target window has not
    // changed.
    ruleKnown_ = false;
    return Save();
}

bool ApplicationRulesKeeper::Save() {
    // In Protected Mode this counts as success, so no message is shown.
    if (!saveChanges_) {
        return true;
    }
    if (SaveApplicationRules(c_.Folder, rules_)) {
        return true;
    }
    c_.Desktop.MsgBox(
        QStringLiteral("The rules for applications could not be saved to %1:\n%2\n\nThey count "
                       "until Zadeduza ends.")
            .arg(c_.Folder.FilePath(QString::fromLatin1(ApplicationRules::FileName)), c_.Folder.LastError()),
        MsgButtons::Ok, MsgIcon::Exclamation, c_.WindowTitle);
    // rules_ already holds the new rules, so they still apply in memory for the rest of the
    // session.
    return false;
}
