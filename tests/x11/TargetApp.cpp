// A small application for the desktop tests to type into and click: one window with a plain text
// editor, where Alt + a key types nothing (as in editors whose menus take those keys). It reports its state
// (window id, whether it has the focus, its text, the editor's place on the screen, the clicks it received in
// screen coordinates, the function keys it received) as one JSON file, rewritten whole on every change. With
// --timings, every change of the text is also appended to a second file as one line, a JSON array of the
// steady clock's nanoseconds (the same clock in every process of the machine) and the text, so that a
// benchmark learns when a text arrived without polling for it.
//
//   zadeduza_target_app --title TITLE --state FILE [--timings FILE]

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

class TargetWindow : public QWidget {
public:
    TargetWindow(const QString& title, QString statePath) : statePath_(std::move(statePath)) {
        setWindowTitle(title);
        resize(600, 400);
        auto layout = std::make_unique<QVBoxLayout>();
        editor_ = std::make_unique<QPlainTextEdit>();
        layout->addWidget(editor_.get());
        setLayout(layout.release()); // the window owns its layout
        editor_->viewport()->installEventFilter(this);
        editor_->installEventFilter(this);
        connect(editor_.get(), &QPlainTextEdit::textChanged, this, &TargetWindow::WriteState);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TargetWindow::WriteState);
    }

    // Appends each new text with the time it arrived.
    void RecordTimings(const QString& path) {
        timings_ = std::make_unique<QFile>(path);
        if (!timings_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        // The time is taken before the state file is rewritten, which is no part of the arrival.
        disconnect(editor_.get(), &QPlainTextEdit::textChanged, this, &TargetWindow::WriteState);
        connect(editor_.get(), &QPlainTextEdit::textChanged, this, [this] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            const QJsonArray line{QString::number(std::chrono::nanoseconds(now).count()),
                                  editor_->toPlainText()};
            timings_->write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        });
        // The state file follows a burst of keys once it is over, as an editor saves: rewriting it
        // for every key would make this application, not the keys' sender, the slow part measured.
        stateWrite_.setSingleShot(true);
        stateWrite_.setInterval(StateWriteDelayMs);
        connect(&stateWrite_, &QTimer::timeout, this, &TargetWindow::WriteState);
        connect(editor_.get(), &QPlainTextEdit::textChanged, this, [this] {
            if (!stateWrite_.isActive())
                stateWrite_.start();
        });
    }

    void WriteState() {
        QJsonObject state;
        state["window"] = QString::number(internalWinId());
        state["active"] = isActiveWindow();
        state["text"] = editor_->toPlainText();
        const QPoint corner = editor_->viewport()->mapToGlobal(QPoint(0, 0));
        state["editor"] =
            QJsonArray{corner.x(), corner.y(), editor_->viewport()->width(), editor_->viewport()->height()};
        state["clicks"] = clicks_;
        state["functionKeys"] = functionKeys_;
        // A whole new file renamed over the old one, so a reader never sees half a state; no flush
        // to disk, which on every keystroke would load the machine the program under test runs on.
        const QString temporary = statePath_ + QStringLiteral(".new");
        QFile file(temporary);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QJsonDocument(state).toJson(QJsonDocument::Compact));
            file.close();
            std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(statePath_).constData());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Alt + a letter is a menu's key in an editor, never text (Qt's own editor would type the
        // letter).
        // The function keys that reach the application ("F11"), for the tests of the program's global keys.
        if (event->type() == QEvent::KeyPress && watched == editor_.get()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
                functionKeys_.append(QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1));
                WriteState();
            }
        }
        if (event->type() == QEvent::KeyPress &&
            (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) != 0)
            return true;
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint where = mouse->globalPosition().toPoint();
            clicks_.append(QJsonArray{where.x(), where.y(), static_cast<int>(mouse->button())});
            WriteState();
        }
        return QWidget::eventFilter(watched, event);
    }

    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        WriteState();
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        WriteState();
    }

private:
    QString statePath_;
    std::unique_ptr<QPlainTextEdit> editor_;
    QJsonArray clicks_;
    QJsonArray functionKeys_;
    std::unique_ptr<QFile> timings_;
    QTimer stateWrite_;
    static constexpr int StateWriteDelayMs = 5;
};

} // namespace

int main(int argc, char** argv) {
    // Where the test gives no session bus, none: the D-Bus library would otherwise start one for the
    // display ("dbus-launch --autolaunch") that outlives the test.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption titleOption("title", "Window title.", "title", "Target");
    const QCommandLineOption stateOption("state", "File that receives the state.", "file");
    const QCommandLineOption timingsOption("timings", "File that receives each text with its time.", "file");
    parser.addOptions({titleOption, stateOption, timingsOption});
    parser.process(app);
    TargetWindow window(parser.value(titleOption), parser.value(stateOption));
    if (parser.isSet(timingsOption))
        window.RecordTimings(parser.value(timingsOption));
    window.show();
    window.activateWindow();
    window.WriteState();
    return QApplication::exec();
}
