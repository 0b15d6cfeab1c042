#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running copy of the program per user and desktop session (X display): two expanders watching
// one keyboard would both type into every word. The first copy holds a lock file (flock, released by
// the system however the copy ends) and listens on a local socket beside it; the lock file names its
// program folder. A second start on the same folder asks the running copy to bring its main window
// back; a second start on another folder is told which folder the running copy uses.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Running,              // this copy is the one that runs (also when no lock can be had at all)
        RestoreAsked,         // another copy runs on this folder and was asked to show its window
        RunningOnOtherFolder, // another copy runs on another folder: OtherFolder() names it
    };

    // `basePath` is the lock file's and the socket's path without their endings (SessionBasePath()
    // makes one for this user and display); `folderPath` the program folder of this start.
    SingleInstance(QString basePath, QString folderPath);
    ~SingleInstance() override;

    // Takes the lock, or finds out who holds it. Two starts at the same instant: exactly one runs.
    Claim ClaimSession();
    // The folder of the copy that runs, after RunningOnOtherFolder.
    const QString& OtherFolder() const { return otherFolder_; }
    // Called in the running copy each time a second start asks for the main window.
    void SetRestoreHandler(std::function<void()> handler) { restoreHandler_ = std::move(handler); }

    // $XDG_RUNTIME_DIR (or the temporary folder) / zadeduza-UID-DISPLAY: one per user and display.
    static QString SessionBasePath(const QString& display);

private:
    void Listen();
    bool AskRunningCopyToRestore();
    QString ReadHolderFolder() const;
    void AcceptConnections();

    QString lockPath_;
    QString socketPath_;
    QString folderPath_;
    QString otherFolder_;
    int lockDescriptor_ = -1;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> restoreHandler_;
};
