#pragma once

#include <QString>

#include <functional>

// Tells whether a file exists; a full path or a name in the program's folder.
using FileExists = std::function<bool(const QString& path)>;

// The dictionary program that Alt + D hands a word to, configured by the file DAZora.txt:
//   line 1        the program to start
//   line 2        the title of its window, used to bring it to the front
//   line 3 on     keys (with macro codes) typed into it once the word is on the clipboard
// Lines end in CR LF; a file with LF alone reads the same.
struct DictionaryConfig {
    QString DictionaryCommand;
    QString DictionaryTitle;
    QString DictionaryKeys;
    // The program exists, so Alt + D can use it.
    bool DictionaryAvailable = false;

    // Reads the text of DAZora.txt (or "File not found!" when it could not be read). A text with
    // fewer than two line breaks configures no dictionary. The command and the title are taken
    // without surrounding spaces; the keys are kept as written, with every line break made CR LF.
    static DictionaryConfig Parse(const QString& text, const FileExists& fileExists);
};

// The WordWeb dictionary's own program, and the one that opens it without a tray icon, used instead
// when it is installed.
inline constexpr char WordWebCommand[] = "C:\\Program Files\\WordWeb\\wweb32.exe";
inline constexpr char WordWebNoTrayCommand[] = "C:\\Program Files\\WordWeb\\wwnotray.exe";
inline constexpr char WordWebTitle[] = "WordWeb";
