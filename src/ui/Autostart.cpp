/*
 * Keeps the desktop-session autostart entry that stands for the "Start with the Desktop" switch.
 * The constructor fixes the autostart folder and the command once. IsOn reads the entry back and
 * checks it for the desktop's off markers. SetOn either deletes the entry or writes EntryText's
 * output through ProgramFolder. EntryText builds the Exec line from ExecArgument, which quotes and
 * escapes each argument so that spaces, quotes and percent signs survive the session's parsing.
 */
#include "ui/Autostart.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <utility>

namespace {

// One fixed file name, so reading, writing and removing all reach the same entry, and a second
// write replaces the first.
const QString EntryName = QStringLiteral("zadeduza.desktop");

// A line "Key=value" of the entry's text, the value without spaces around it.
bool HasLine(const QString& text, const QString& key, const QString& value) {
    // Key and value are escaped, so characters such as "-" or "." match only themselves.
    // MultilineOption lets ^ and $ match at every line, and case is ignored, so "hidden = TRUE"
    // also counts.
    const QRegularExpression line(
        QStringLiteral("^\\s*%1\\s*=\\s*%2\\s*$")
            .arg(QRegularExpression::escape(key), QRegularExpression::escape(value)),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    return line.match(text).hasMatch();
}

} // namespace

Autostart::Autostart(QString configHome, QStringList command)
    : folder_(std::move(configHome) + QStringLiteral("/autostart")), command_(std::move(command)) {}

QString Autostart::DefaultConfigHome() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is treated as unset.
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome)) {
        return configHome;
    }
    return QDir::homePath() + QStringLiteral("/.config");
}

QString Autostart::EntryPath() const {
    return folder_ + u'/' + EntryName;
}

bool Autostart::IsOn() const {
    QFile file(EntryPath());
    // A missing or unreadable entry reads as off.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    return !HasLine(text, QStringLiteral("Hidden"), QStringLiteral("true")) &&
           !HasLine(text, QStringLiteral("X-GNOME-Autostart-enabled"), QStringLiteral("false"));
}

bool Autostart::SetOn(bool on) {
    // Cleared first, so after a success LastError() is empty rather than holding an earlier
    // failure.
    lastError_.clear();
    if (!on) {
        // Switching off when there is no entry succeeds without touching the disk.
        if (QFile::exists(EntryPath()) && !QFile::remove(EntryPath())) {
            lastError_ = QStringLiteral("%1 could not be removed.").arg(EntryPath());
            return false;
        }
        return true;
    }
    if (!QDir().mkpath(folder_)) {
        lastError_ = QStringLiteral("The folder %1 could not be created.").arg(folder_);
        return false;
    }
    ProgramFolder folder(folder_);
    // On failure, ProgramFolder's own message becomes this object's error.
    if (!folder.WriteBytes(EntryName, EntryText(command_).toUtf8(), true)) {
        lastError_ = folder.LastError();
        return false;
    }
    return true;
}

QString Autostart::EntryText(const QStringList& command) {
    QStringList exec;
    for (const QString& argument : command) {
        exec << ExecArgument(argument);
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zadeduza\n"
                          "Comment=Expand short forms, keep a clip history and calculate calc sheets in any "
                          "application\n"
                          "Exec=%1\n"
                          "Icon=zadeduza\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec.join(u' '));
}

// An argument with a reserved character is put in double quotes, with `"`, "`", "$" and "\" escaped by
// a backslash; "%" is doubled in any case (a field code otherwise). The whole line is then a string
// value of the entry, where a backslash is itself written twice.
QString Autostart::ExecArgument(const QString& argument) {
    static const QString Reserved = QStringLiteral(" \t\r\n\"'\\><~|&;$*?#()`=");
    QString quoted = argument;
    // "%" is doubled before the quoting check, so "50%" comes out as 50%% without quotes, while an
    // empty argument still gets quotes as "".
    quoted.replace(u'%', QStringLiteral("%%"));
    const bool needsQuotes = quoted.isEmpty() || std::any_of(quoted.begin(), quoted.end(),
                                                             [](QChar c) { return Reserved.contains(c); });
    if (!needsQuotes) {
        return quoted;
    }
    // Only these four characters take a backslash inside the quotes; for example a$b becomes a\$b
    // at this step.
    QString inner;
    for (const QChar c : std::as_const(quoted)) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            inner += u'\\';
        }
        inner += c;
    }
    // Backslashes are doubled before \n, \t and \r are written, so the backslashes of those
    // escapes are not doubled again. The argument a$b ends as "a\\$b", quotes included.
    inner.replace(u'\\', QStringLiteral("\\\\"));
    inner.replace(u'\n', QStringLiteral("\\n"));
    inner.replace(u'\t', QStringLiteral("\\t"));
    inner.replace(u'\r', QStringLiteral("\\r"));
    return u'"' + inner + u'"';
}
