#include "platform/ProgramFolder.h"

#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr mode_t PrivateMode = 0600;
constexpr mode_t SharedMode = 0644;

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// "C:\dir\file" -> "/dir/file": the drive form names a place from the root of the file system.
QString MapDriveForm(const QString& name) {
    QString path = name.mid(2);
    path.replace(u'\\', u'/');
    return path;
}

bool IsDriveForm(const QString& name) {
    return name.size() >= 3 && name.mid(1, 2) == QLatin1String(":\\");
}

// The file a write replaces: the file a symbolic link points to, so that the link stays a link.
QString WrittenPath(const QString& path) {
    const QFileInfo info(path);
    const QString linked = info.isSymLink() ? info.canonicalFilePath() : QString();
    return linked.isEmpty() ? path : linked;
}

// Writes every byte, going on after short writes and interruptions; false with errno set on failure.
bool WriteAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The mode of the new file: the user's own for private files; an existing file keeps its mode,
// never wider than it was.
mode_t TargetMode(const QByteArray& target, bool privateFile) {
    if (privateFile) {
        return PrivateMode;
    }
    struct stat status {};
    if (::stat(target.constData(), &status) == 0) {
        return status.st_mode & 07777;
    }
    return SharedMode;
}

// The temporary file of a write: a dot, the file's name, a dot and mkstemp's six characters.
QByteArray TemporaryTemplate(const QByteArray& folder, const QString& fileName) {
    return folder + "/." + QFile::encodeName(fileName) + ".XXXXXX";
}

// Makes the rename itself durable; a folder that refuses to be synced is not an error of the write.
void SyncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

ProgramFolder::ProgramFolder(QString path) : path_(std::move(path)) {
    while (path_.size() > 1 && path_.endsWith(u'/')) {
        path_.chop(1);
    }
}

QString ProgramFolder::FilePath(const QString& name) const {
    if (name.startsWith(u'/')) {
        return name;
    }
    if (IsDriveForm(name)) {
        return MapDriveForm(name);
    }
    return path_ + u'/' + name;
}

bool ProgramFolder::Exists(const QString& name) const {
    return QFileInfo::exists(FilePath(name));
}

qint64 ProgramFolder::FileLength(const QString& name) const {
    const QFileInfo info(FilePath(name));
    return info.exists() ? info.size() : -1;
}

std::optional<QByteArray> ProgramFolder::ReadBytes(const QString& name) const {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> ProgramFolder::ReadText(const QString& name) const {
    const std::optional<QByteArray> bytes = ReadBytes(name);
    if (!bytes) {
        return std::nullopt;
    }
    return TextCodec::Decode(*bytes);
}

QString ProgramFolder::ReadProgramFile(const QString& name) const {
    return ReadText(name).value_or(QStringLiteral("File not found!"));
}

bool ProgramFolder::WriteBytes(const QString& name, const QByteArray& bytes, bool privateFile) {
    const QString target = WrittenPath(FilePath(name));
    const QFileInfo targetInfo(target);
    const QByteArray targetPath = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    QByteArray temporary = TemporaryTemplate(folder, targetInfo.fileName());

    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        lastError_ = QStringLiteral("Could not write \"%1\": %2").arg(target, SystemError(errno));
        return false;
    }
    const bool written = ::fchmod(descriptor, TargetMode(targetPath, privateFile)) == 0 &&
                         WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    const int closeError = errno;
    if (!written || !closed || ::rename(temporary.constData(), targetPath.constData()) != 0) {
        const int error = !written ? writeError : (!closed ? closeError : errno);
        ::unlink(temporary.constData());
        lastError_ = QStringLiteral("Could not write \"%1\": %2").arg(target, SystemError(error));
        return false;
    }
    SyncFolder(folder);
    lastError_.clear();
    return true;
}

bool ProgramFolder::WriteText(const QString& name, const QString& text, bool privateFile) {
    return WriteBytes(name, TextCodec::Encode(text), privateFile);
}

bool ProgramFolder::CopyFile(const QString& from, const QString& to) {
    const std::optional<QByteArray> bytes = ReadBytes(from);
    if (!bytes) {
        lastError_ = QStringLiteral("Could not read \"%1\".").arg(FilePath(from));
        return false;
    }
    struct stat status {};
    const bool privateSource =
        ::stat(QFile::encodeName(FilePath(from)).constData(), &status) == 0 && (status.st_mode & 0077) == 0;
    return WriteBytes(to, *bytes, privateSource);
}

bool ProgramFolder::Remove(const QString& name) {
    const QString path = FilePath(name);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        return true;
    }
    if (!QFile::remove(path)) {
        lastError_ = QStringLiteral("Could not remove \"%1\".").arg(path);
        return false;
    }
    return true;
}

bool ProgramFolder::CheckWritable() {
    QByteArray probe = TemporaryTemplate(QFile::encodeName(path_), QStringLiteral("write-test.tmp"));
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) {
        lastError_ = QStringLiteral("Could not write in \"%1\": %2").arg(path_, SystemError(errno));
        return false;
    }
    ::close(descriptor);
    ::unlink(probe.constData());
    return true;
}

int ProgramFolder::RemoveStaleTemporaries() {
    // Hidden, with a name that has an ending of its own before mkstemp's six characters, so that a
    // hidden file of the user's own (".profile") is never taken for one.
    static const QRegularExpression temporaryName(QStringLiteral("^\\..+\\.[^.]+\\.[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QStringList hidden = QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : hidden) {
        if (temporaryName.match(name).hasMatch() && QFile::remove(path_ + u'/' + name)) {
            ++removed;
        }
    }
    return removed;
}
