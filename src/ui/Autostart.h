#pragma once

#include <QString>
#include <QStringList>

// The "Start with the Desktop" switch: an XDG autostart entry, zadeduza.desktop in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart), which the desktop
// session reads when the user logs in. The entry itself is the switch's state, so it lasts from one
// run to the next and the desktop's own start-up settings see and change the same switch.
class Autostart {
public:
    // `configHome` is the user's configuration folder; `command` the program and its arguments as
    // the session should start it.
    Autostart(QString configHome, QStringList command);

    // $XDG_CONFIG_HOME when it is a full path, else ~/.config.
    static QString DefaultConfigHome();

    QString EntryPath() const;
    // The entry is there and not switched off by the desktop (Hidden=true, or GNOME's
    // X-GNOME-Autostart-enabled=false).
    bool IsOn() const;
    // Writes the entry (atomically, readable by the user only) or removes it. False, with the reason
    // in LastError(), when the folder or the file cannot be written or removed.
    bool SetOn(bool on);
    const QString& LastError() const { return lastError_; }

    // The entry's text for `command`.
    static QString EntryText(const QStringList& command);
    // One argument of an Exec line, quoted where it must be as the Desktop Entry Specification says.
    static QString ExecArgument(const QString& argument);

private:
    QString folder_;
    QStringList command_;
    QString lastError_;
};
