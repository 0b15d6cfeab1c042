#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The folder that holds every file of the program: its database, clips, tips and configuration.
// Names are taken relative to it unless they are full paths: "/..." as it stands, or the drive form of
// files written elsewhere, "C:\dir\file", which names "/dir/file" (the drive letter is dropped and
// every "\" becomes "/").
// Writes are atomic: a temporary file in the same folder, flushed to disk, renamed over the old file;
// a failed write leaves the old file as it was.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    // The folder's path, without a trailing separator.
    const QString& Path() const { return path_; }
    // The full path of a file name (full paths are given back unchanged).
    QString FilePath(const QString& name) const;

    bool Exists(const QString& name) const;
    // The file's length in bytes; -1 when it does not exist.
    qint64 FileLength(const QString& name) const;
    // The file's bytes; nullopt when it cannot be read.
    std::optional<QByteArray> ReadBytes(const QString& name) const;
    // The file's text (TextCodec::Decode); nullopt when it cannot be read.
    std::optional<QString> ReadText(const QString& name) const;
    // The whole text of a file, or "File not found!" when it cannot be read.
    QString ReadProgramFile(const QString& name) const;
    // Replaces the file atomically with these bytes; `privateFile` makes it readable by the user only
    // (mode 0600). On failure returns false, leaves the old file untouched and sets LastError().
    bool WriteBytes(const QString& name, const QByteArray& bytes, bool privateFile = false);
    // WriteBytes of TextCodec::Encode(text).
    bool WriteText(const QString& name, const QString& text, bool privateFile = false);
    // Copies a file atomically over the target; false on failure.
    bool CopyFile(const QString& from, const QString& to);
    // Removes a file; true when it is gone (also when it was not there).
    bool Remove(const QString& name);
    // Tries to create (and removes) a file in the folder: false, with LastError(), when the folder
    // cannot be written, so that the user hears of it at start rather than at the end of the day.
    bool CheckWritable();
    // Removes the temporary files that an interrupted write left (".NAME.XXXXXX", see WriteBytes):
    // only one copy of the program works on a folder, so at its start none of them is being written.
    // Gives the number removed.
    int RemoveStaleTemporaries();
    // Why the last failed write or copy failed, in words for a message box.
    const QString& LastError() const { return lastError_; }

private:
    QString path_;
    QString lastError_;
};
