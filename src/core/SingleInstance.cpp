#include "core/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
constexpr int ConnectTimeoutMs = 1000;
constexpr QByteArrayView RestoreRequest = "restore\n";
} // namespace

SingleInstance::SingleInstance(QString key) : key_(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketName(const QString& folderPath) {
    const QByteArray canonical = QDir(folderPath).absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("zadeduza-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
}

bool SingleInstance::AnotherIsRunning() {
    QLocalSocket socket;
    socket.connectToServer(key_);
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        socket.write(RestoreRequest.data(), RestoreRequest.size());
        socket.waitForBytesWritten(ConnectTimeoutMs);
        socket.disconnectFromServer();
        return true;
    }
    // Nobody answers: a socket left by a copy that crashed is stale and may be removed.
    QLocalServer::removeServer(key_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(key_)) {
        server_.reset();
        return false;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
    return false;
}

void SingleInstance::AcceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains("restore") && restoreHandler_) {
                restoreHandler_();
            }
        });
    }
}
