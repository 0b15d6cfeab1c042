// A small application for the desktop tests to type into and click: one window with a plain text
// editor. It reports its state (window id, whether it has the focus, its text, the editor's place on
// the screen, the clicks it received in screen coordinates) as one JSON file, rewritten whole on every
// change.
//
//   zadeduza_target_app --title TITLE --state FILE

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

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
        connect(editor_.get(), &QPlainTextEdit::textChanged, this, &TargetWindow::WriteState);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TargetWindow::WriteState);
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
        QSaveFile file(statePath_);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(state).toJson(QJsonDocument::Compact));
            file.commit();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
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
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption titleOption("title", "Window title.", "title", "Target");
    const QCommandLineOption stateOption("state", "File that receives the state.", "file");
    parser.addOptions({titleOption, stateOption});
    parser.process(app);
    TargetWindow window(parser.value(titleOption), parser.value(stateOption));
    window.show();
    window.activateWindow();
    window.WriteState();
    return QApplication::exec();
}
