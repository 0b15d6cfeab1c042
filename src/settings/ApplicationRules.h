#pragma once

#include "platform/Platform.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How the program types an expansion or a pick-list text into an application: key by key, or the
// text's characters pasted through the clipboard with Ctrl+V or with Ctrl+Shift+V (terminals paste
// so). Macro codes and Backspace, Tab and Enter are keys whatever the method.
enum class TypingMethod { Keys, CtrlV, CtrlShiftV };

// What the program does in one application.
struct ApplicationRule {
    QString Application; // a window class (instance or class name) or an executable, any case
    bool Expand = true;
    bool KeepClips = true;
    TypingMethod Method = TypingMethod::Keys;
    bool operator==(const ApplicationRule&) const = default;
};

// The rules of Applications.txt in the program folder, one line a rule:
//   NAME  EXPAND  CLIPS  TYPING
// EXPAND and CLIPS are "yes" or "no", TYPING is "keys", "ctrl+v" or "ctrl+shift+v" (any case). The
// name is everything before the last three fields, so it may hold spaces. Blank lines and lines that
// begin with "#" are notes. An application no rule names is expanded in, keeps clips and is typed
// into with keys; where several rules name it, the first counts.
class ApplicationRules {
public:
    static constexpr const char* FileName = "Applications.txt";

    // No rules at all.
    ApplicationRules() = default;
    // The rules shipped with the program: terminal emulators are not expanded in.
    static ApplicationRules Defaults();

    const std::vector<ApplicationRule>& Rules() const { return rules_; }
    // The first rule that names the application; nullptr when none does.
    const ApplicationRule* RuleFor(const ApplicationIdentity& application) const;
    // The rule that applies to the application: the first that names it, or the usual one.
    ApplicationRule Effective(const ApplicationIdentity& application) const;
    // Changes whether the application is expanded in: its first rule changes, or, where none names
    // it, a rule for it is added under its display name (or class, or executable).
    void SetExpand(const ApplicationIdentity& application, bool expand);
    // Replaces or removes (index out of range: nothing) the rule at the index; appends a rule.
    void Replace(int index, const ApplicationRule& rule);
    void Remove(int index);
    void Append(const ApplicationRule& rule) { rules_.push_back(rule); }

    // Reads the file's text. A line that cannot be used is left out and adds one sentence to
    // `problems`.
    static ApplicationRules Parse(const QString& text, QStringList& problems);
    // The file's text (CR LF lines): notes that tell how to write a rule, then the rules.
    QString FileText() const;

    // The words of the file for the typing methods, and the word for a method.
    static QString MethodName(TypingMethod method);
    static std::optional<TypingMethod> MethodNamed(const QString& word);

    bool operator==(const ApplicationRules&) const = default;

private:
    std::vector<ApplicationRule> rules_;
};
