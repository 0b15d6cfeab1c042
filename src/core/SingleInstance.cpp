/*
 * Keeps one running copy per user and display. ClaimSession either wins an exclusive flock on the
 * lock file, writes this copy's canonical folder into it and opens a local server, or loses it,
 * reads the winner's folder back and then either reports that folder or connects to send a restore
 * request. In the winner, AcceptConnections passes each request to the restore handler. The lock
 * descriptor stays open for the object's life, since closing it releases the lock.
 */
#include "core/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Limit for one connect or write; the whole retry loop is bounded by HolderWaitMs.
constexpr int ConnectTimeoutMs = 1000;
// How long a second start waits for the first to name its folder and to listen: the first writes
// its folder right after taking the lock, and listens a moment later.
constexpr int HolderWaitMs = 5000;
// Pause between tries: at most about 5000 / 20 = 250 tries per wait.
constexpr int RetryMs = 20;
constexpr QByteArrayView RestoreRequest = "restore\n";

QString CanonicalFolder(const QString& path) {
    const QString canonical = QDir(path).canonicalPath();
    // canonicalPath is empty for a folder that does not exist yet (before Seed creates it), so the
    // absolute path is used instead.
    return canonical.isEmpty() ? QDir(path).absolutePath() : canonical;
}

// ":0", ":0.0" and "unix:0" name the same display; the screen number does not make another session.
QString DisplayName(const QString& display) {
    QString name = display;
    const qsizetype colon = name.lastIndexOf(u':');
    // The dot is sought only after the last colon, so "host.example:0.1" keeps the host's dots and
    // loses only ".1".
    const qsizetype dot = name.indexOf(u'.', colon < 0 ? 0 : colon);
    if (colon >= 0 && dot > colon) {
        name.truncate(dot);
    }
    if (name.startsWith(QLatin1String("unix:"))) {
        // Four characters are removed, keeping the colon, so "unix:0" becomes ":0" like the plain
        // form.
        name.remove(0, 4);
    }
    for (QChar& character : name) {
        if (!character.isLetterOrNumber() && character != u'.' && character != u'-') {
            // Every character but letters, digits, '.' and '-' becomes '_', so ":0.0" ends as "_0"
            // and no '/' reaches the file name.
            character = u'_';
        }
    }
    return name;
}
} // namespace

SingleInstance::SingleInstance(QString basePath, QString folderPath)
    : lockPath_(basePath + QStringLiteral(".lock")), socketPath_(basePath + QStringLiteral(".socket")),
      folderPath_(CanonicalFolder(folderPath)) {}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
    }
    // Closing the descriptor releases the flock; until then every later start finds the lock held.
    if (lockDescriptor_ >= 0) {
        ::close(lockDescriptor_);
    }
}

QString SingleInstance::SessionBasePath(const QString& display) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a runtime folder the shared temporary folder is used; the user id in the name keeps
    // users apart.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::tempPath();
    }
    // For example /run/user/1000/zadeduza-1000-_0 for user 1000 on display ":0".
    return QStringLiteral("%1/zadeduza-%2-%3").arg(folder).arg(getuid()).arg(DisplayName(display));
}

SingleInstance::Claim SingleInstance::ClaimSession() {
    // Close-on-exec: a program started by this copy (a dictionary) must not keep the lock after it.
    lockDescriptor_ = ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockDescriptor_ < 0) {
        return Claim::Running; // no lock can be had: run unguarded rather than not at all
    }
    // LOCK_NB makes a held lock fail at once instead of blocking; of two starts at the same
    // instant only one call succeeds.
    if (::flock(lockDescriptor_, LOCK_EX | LOCK_NB) == 0) {
        const QByteArray folder = QFile::encodeName(folderPath_);
        // The old contents are cut first so that a shorter path leaves no tail of a longer one; a
        // failed write still leaves this copy running with the lock.
        if (::ftruncate(lockDescriptor_, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::pwrite(lockDescriptor_, folder.constData(), folder.size(), 0);
        }
        // Listening comes after the folder is written, the order in which a losing start waits for
        // them.
        Listen();
        return Claim::Running;
    }
    ::close(lockDescriptor_);
    // Only the holder keeps a descriptor; the destructor checks for -1.
    lockDescriptor_ = -1;
    // The holder may not have written its folder yet, so this waits up to HolderWaitMs for
    // non-empty contents.
    otherFolder_ = ReadHolderFolder();
    // An empty result (timeout or unreadable file) is taken as the same folder and leads to a
    // restore request.
    if (!otherFolder_.isEmpty() && otherFolder_ != folderPath_) {
        return Claim::RunningOnOtherFolder;
    }
    // RestoreAsked is returned whether or not a connection was made in time.
    AskRunningCopyToRestore();
    return Claim::RestoreAsked;
}

// The lock is held: whatever socket is left is stale and may go.
void SingleInstance::Listen() {
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    // UserAccessOption restricts the socket to this user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        // Without a server the copy still runs and holds the lock; later starts then retry until
        // HolderWaitMs and give up.
        server_.reset();
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
}

QString SingleInstance::ReadHolderFolder() const {
    const QDeadlineTimer deadline(HolderWaitMs);
    do {
        QFile file(lockPath_);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (!bytes.isEmpty()) {
                // Decoded the way ClaimSession encoded it.
                return QFile::decodeName(bytes);
            }
        }
        QThread::msleep(RetryMs);
    } while (!deadline.hasExpired());
    return {};
}

bool SingleInstance::AskRunningCopyToRestore() {
    const QDeadlineTimer deadline(HolderWaitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(ConnectTimeoutMs)) {
            // The request is written only after the connection is made; a refused connect is
            // retried until the deadline.
            socket.write(RestoreRequest.data(), RestoreRequest.size());
            socket.waitForBytesWritten(ConnectTimeoutMs);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(RetryMs);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::AcceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Each accepted socket is deleted once the other side disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Each readyRead chunk that contains "restore" calls the handler; before
            // SetRestoreHandler requests are read and dropped.
            if (socket->readAll().contains("restore") && restoreHandler_) {
                restoreHandler_();
            }
        });
    }
}
