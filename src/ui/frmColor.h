#pragma once

#include <QWidget>

#include <functional>

class Platform;
class QCheckBox;
class QLabel;
class QScrollBar;

// The three surfaces the colour window recolours.
enum class ColourTarget { MainWindow, PickList, DisplayPanel };

// The Adjust Color window: three check boxes choose the surface, three vertical bars (255 at the top,
// 0 at the bottom) set its blue, green and red bytes, and two labels show the colour as a hexadecimal
// and a decimal number. The window holds no colours of its own: it tells the program what the user
// chose and changed.
class frmColor : public QWidget {
    Q_OBJECT

public:
    struct Handlers {
        // A check box was ticked: the surface whose colour the bars now set.
        std::function<void(ColourTarget)> TargetChosen;
        // A bar moved: the colour number the bars now give.
        std::function<void(int colourNumber)> ColourChanged;
        // The window was closed.
        std::function<void()> Closed;
    };

    frmColor(Platform& platform, Handlers handlers, QWidget* parent = nullptr);

    static constexpr int DesignWidth = 2700;  // twips
    static constexpr int DesignHeight = 3300; // twips

    QCheckBox* chkMainWindow = nullptr;
    QCheckBox* chkPickList = nullptr;
    QCheckBox* chkDisplayPanel = nullptr;
    QLabel* lblDec = nullptr;
    QLabel* lblHex = nullptr;
    QScrollBar* vsbBlue = nullptr;
    QScrollBar* vsbGreen = nullptr;
    QScrollBar* vsbRed = nullptr;

    // Ticks a target's box (and unticks the others) as the user does.
    void ChooseTarget(ColourTarget target);
    ColourTarget Target() const { return target_; }
    // Loads a colour into the bars and the labels without telling ColourChanged.
    void LoadColour(int colourNumber);
    // The colour the bars give.
    int Colour() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* CreateTargetBox(const QString& caption, ColourTarget target);
    QScrollBar* CreateBar(const QString& name, const QString& accessibleName, const QColor& mark);
    void ShowNumbers();
    void BarMoved();

    Handlers handlers_;
    ColourTarget target_ = ColourTarget::MainWindow;
    bool loading_ = false;
};
