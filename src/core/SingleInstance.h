#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running copy of the program per user and program folder. The first copy listens on a local
// socket; a second start connects to it, asks it to bring its main window back, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names the instance (SocketName() makes one for a user and a folder).
    explicit SingleInstance(QString key);
    ~SingleInstance() override;

    // True when another copy answered and was asked to restore its window: this copy must end.
    // Otherwise this copy becomes the running one and starts listening; false is also the answer
    // when listening fails (the program then runs without the guard rather than not at all).
    bool AnotherIsRunning();
    // Called in the running copy each time a second start asks for the main window.
    void SetRestoreHandler(std::function<void()> handler) { restoreHandler_ = std::move(handler); }

    // A socket name for this user and this program folder.
    static QString SocketName(const QString& folderPath);

private:
    void AcceptConnections();

    QString key_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> restoreHandler_;
};
