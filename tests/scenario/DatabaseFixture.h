#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

// Small database files for the scenarios.
struct FixtureEntry {
    QString ShortForm;
    QString Expansion;
    QString Marker; // "", "·" or "°"
};

// The settings line with every field at a plain value (expander on, display in place), with
// some fields (1 to 24) replaced.
QByteArray FixtureSettingsLine(const std::map<int, QByteArray>& fields = {});
// A database file: the settings line, then the entries sorted into their letter groups; a letter
// without entries gets one ("cz" for "czure").
QByteArray FixtureDatabase(const QByteArray& settingsLine, const std::vector<FixtureEntry>& entries = {});
