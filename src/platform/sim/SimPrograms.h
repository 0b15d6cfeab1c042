#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// A program the program started, or a help file it opened (Program is then the file's path).
struct StartedProgram {
    QString Program;
    QStringList Arguments;
    bool HelpFile = false;
    bool Succeeded = true;
    bool operator==(const StartedProgram&) const = default;
};

// The programs of the simulated desktop: every attempt to start one is logged; a start succeeds unless the
// test marked the program (or help file path) as missing, and a help file must also exist on disk.
class SimPrograms {
public:
    void SetMissing(const QString& programOrPath, bool missing = true);
    bool IsMissing(const QString& programOrPath) const { return Missing.contains(programOrPath); }
    // A started program opens a window with this title (for example a dictionary program).
    void SetWindowTitle(const QString& program, const QString& title) { WindowTitles.insert(program, title); }
    QString WindowTitleOf(const QString& program) const { return WindowTitles.value(program); }

    void Record(const StartedProgram& started) { Started.push_back(started); }
    const std::vector<StartedProgram>& Log() const { return Started; }

private:
    QSet<QString> Missing;
    QHash<QString, QString> WindowTitles;
    std::vector<StartedProgram> Started;
};
