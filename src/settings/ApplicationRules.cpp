/*
 * Holds the ordered per-application rules, matches applications against them and converts them to
 * and from the rules file's text. A rule matches when its name equals, ignoring case, an
 * application's instance name, class name or executable, and the first match wins. That order is
 * why SetExpand edits the first matching rule instead of adding another. FileText writes each rule
 * as a name, two yes/no words and a method word. Parse takes the last three blank-separated words
 * as those fields and joins the rest back into the name.
 */
#include "settings/ApplicationRules.h"

#include <QRegularExpression>

namespace {

// Terminal emulators: a command line is no prose, and an expansion there rewrites a command. Each by
// the names its windows' class and its executable carry.
constexpr const char* Terminals[] = {
    "xterm",
    "UXTerm",
    "gnome-terminal-server",
    "Gnome-terminal",
    "konsole",
    "xfce4-terminal",
    "tilix",
    "terminator",
    "Alacritty",
    "kitty",
    "org.wezfurlong.wezterm",
    "wezterm-gui",
    "URxvt",
    "urxvt",
    "rxvt",
    "st-256color",
    "st",
    "sakura",
    "lxterminal",
    "qterminal",
    "guake",
    "tilda",
    "yakuake",
    "terminology",
    "mate-terminal",
    "cool-retro-term",
    "foot",
    "footclient",
    "ptyxis",
    "org.gnome.Ptyxis",
    "kgx",
    "org.gnome.Console",
    "Eterm",
    "aterm",
    "mlterm",
    "roxterm",
    "termite",
    "lilyterm",
    "deepin-terminal",
    "contour",
    "com.mitchellh.ghostty",
    "ghostty",
    "com.raggesilver.BlackBox",
    "blackbox",
    "tabby",
    "rio",
    "x-terminal-emulator",
};

// Used by YesNo for reading and by FileText for writing, so the two stay in step.
const QString Yes = QStringLiteral("yes");
const QString No = QStringLiteral("no");

// Either word in any case gives a value; any other word gives nullopt, so Parse can name the bad
// field.
std::optional<bool> YesNo(const QString& word) {
    if (word.compare(Yes, Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (word.compare(No, Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

// The display name is not compared. Empty names are skipped, so an empty rule name cannot match an
// application that lacks one of them.
bool Names(const ApplicationRule& rule, const ApplicationIdentity& application) {
    for (const QString* name : {&application.InstanceName, &application.ClassName, &application.Executable}) {
        if (!name->isEmpty() && rule.Application.compare(*name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Prefers the display name, then class, instance and executable; when all four are empty the
// result is empty.
QString RuleName(const ApplicationIdentity& application) {
    for (const QString* name : {&application.DisplayName, &application.ClassName, &application.InstanceName,
                                &application.Executable}) {
        if (!name->isEmpty()) {
            return *name;
        }
    }
    return {};
}

} // namespace

ApplicationRules ApplicationRules::Defaults() {
    ApplicationRules rules;
    for (const char* terminal : Terminals) {
        // Each terminal gets: no expansion, clips kept, typed with keys.
        rules.rules_.push_back({QString::fromLatin1(terminal), false, true, TypingMethod::Keys});
    }
    return rules;
}

const ApplicationRule* ApplicationRules::RuleFor(const ApplicationIdentity& application) const {
    for (const ApplicationRule& rule : rules_) {
        if (Names(rule, application)) {
            return &rule;
        }
    }
    return nullptr;
}

ApplicationRule ApplicationRules::Effective(const ApplicationIdentity& application) const {
    const ApplicationRule* rule = RuleFor(application);
    // The fallback carries the application's name with the struct defaults: expand yes, clips yes,
    // keys.
    return rule ? *rule : ApplicationRule{RuleName(application)};
}

void ApplicationRules::SetExpand(const ApplicationIdentity& application, bool expand) {
    for (ApplicationRule& rule : rules_) {
        if (Names(rule, application)) {
            rule.Expand = expand;
            return;
        }
    }
    const QString name = RuleName(application);
    // With no name to write, no rule is added and the call changes nothing.
    if (!name.isEmpty()) {
        rules_.push_back({name, expand, true, TypingMethod::Keys});
    }
}

void ApplicationRules::Replace(int index, const ApplicationRule& rule) {
    if (index >= 0 && index < static_cast<int>(rules_.size())) {
        rules_[static_cast<size_t>(index)] = rule;
    }
}

void ApplicationRules::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(rules_.size())) {
        rules_.erase(rules_.begin() + index);
    }
}

QString ApplicationRules::MethodName(TypingMethod method) {
    switch (method) {
    case TypingMethod::CtrlV:
        return QStringLiteral("ctrl+v");
    case TypingMethod::CtrlShiftV:
        return QStringLiteral("ctrl+shift+v");
    case TypingMethod::Keys:
        // Keys breaks to the shared return, which also covers any value the switch does not list.
        break;
    }
    return QStringLiteral("keys");
}

std::optional<TypingMethod> ApplicationRules::MethodNamed(const QString& word) {
    // Lower-casing and removing spaces lets "Ctrl + V" match ctrl+v.
    QString plain = word.toLower();
    plain.remove(u' ');
    for (const TypingMethod method : {TypingMethod::Keys, TypingMethod::CtrlV, TypingMethod::CtrlShiftV}) {
        if (plain == MethodName(method)) {
            return method;
        }
    }
    return std::nullopt;
}

ApplicationRules ApplicationRules::Parse(const QString& text, QStringList& problems) {
    // Static, so each pattern is compiled once. CR LF is tried before a lone CR, so a CR LF file
    // splits into one entry per line and reported line numbers match the file.
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression Blanks(QStringLiteral("\\s+"));
    ApplicationRules rules;
    const QStringList lines = text.split(LineBreak);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        // Splitting on runs of blanks means a name's inner spaces come back as single spaces when
        // joined.
        QStringList fields = line.split(Blanks);
        const auto refuse = [&](const QString& why) {
            // n + 1 numbers lines from 1, as an editor shows them.
            problems << QStringLiteral("Line %1 (%2): %3").arg(n + 1).arg(line, why);
        };
        if (fields.size() < 4) {
            refuse(QStringLiteral("a rule is a name, then yes or no to expand, yes or no to keep clips, "
                                  "and keys, ctrl+v or ctrl+shift+v"));
            continue;
        }
        // Taken from the end: "My Editor no yes keys" gives method keys, clips yes, expand no, and
        // the name "My Editor".
        const QString methodWord = fields.takeLast();
        const QString clipsWord = fields.takeLast();
        const QString expandWord = fields.takeLast();
        const std::optional<bool> expand = YesNo(expandWord);
        const std::optional<bool> clips = YesNo(clipsWord);
        const std::optional<TypingMethod> method = MethodNamed(methodWord);
        // Only the first bad field of a line is reported.
        if (!expand) {
            refuse(QStringLiteral("\"%1\" is not yes or no (expand)").arg(expandWord));
        } else if (!clips) {
            refuse(QStringLiteral("\"%1\" is not yes or no (keep clips)").arg(clipsWord));
        } else if (!method) {
            refuse(QStringLiteral("\"%1\" is not keys, ctrl+v or ctrl+shift+v").arg(methodWord));
        } else {
            rules.rules_.push_back({fields.join(u' '), *expand, *clips, *method});
        }
    }
    return rules;
}

QString ApplicationRules::FileText() const {
    QStringList lines{
        QStringLiteral("# Zadeduza's rules for applications, one line a rule:"),
        QStringLiteral("#   NAME  EXPAND  CLIPS  TYPING"),
        QStringLiteral("# NAME is a window class (see: xprop WM_CLASS) or the name of a program's"),
        QStringLiteral("# executable, in any case. EXPAND: yes or no, whether short forms typed there"),
        QStringLiteral("# expand. CLIPS: yes or no, whether Ctrl+C there keeps a clip. TYPING: how"),
        QStringLiteral("# expansions and pick-list texts go in: keys, ctrl+v or ctrl+shift+v (pasted"),
        QStringLiteral("# through the clipboard, which is put back afterwards). An application no rule"),
        QStringLiteral("# names: yes yes keys. Where two rules name one application, the first counts."),
        QStringLiteral("# Lines that begin with # are notes."),
        QString(),
    };
    for (const ApplicationRule& rule : rules_) {
        // Names are padded to 24 characters and yes/no to 3 so columns line up; longer names just
        // push the rest right.
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(rule.Application.leftJustified(24), (rule.Expand ? Yes : No).leftJustified(3),
                          (rule.KeepClips ? Yes : No).leftJustified(3), MethodName(rule.Method));
    }
    // Every line, the last included, ends with CR LF.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
