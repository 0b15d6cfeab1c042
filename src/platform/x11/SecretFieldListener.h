#pragma once

// The thread-side half of SecretFieldWatcher: the connection to the accessibility bus and the
// handler of its focus events.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

namespace x11 {

class FocusedField;

class SecretFieldListener : public QObject {
    Q_OBJECT

public:
    SecretFieldListener(QString rootWindowAddress, FocusedField& field);
    ~SecretFieldListener() override;

    // Connects to the accessibility bus and asks the applications for their focus events; does
    // nothing where no bus runs.
    void Start();

    // AT-SPI's role of a password field (ATSPI_ROLE_PASSWORD_TEXT).
    static constexpr unsigned PasswordTextRole = 40;

private slots:
    void StateChanged(const QDBusMessage& message);

private:
    QStringList BusAddresses() const;
    void Listen(QDBusConnection& bus);
    bool IsOfThisProcess(const QString& sender);
    unsigned RoleOf(const QString& sender, const QString& path);

    QString rootWindowAddress_;
    FocusedField& field_;
    QString connectionName_;
    bool connected_ = false;
    // Bus names already asked about: true for this process's own.
    std::map<QString, bool> ownSenders_;
    // The object that has the focus: its bus name and path ("" when none is known).
    QString focusedSender_;
    QString focusedPath_;
};

} // namespace x11
