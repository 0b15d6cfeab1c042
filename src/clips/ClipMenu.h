#pragma once

#include <QString>

#include <functional>

class ClipStore;
class ClipWindow;
class KeystrokeOutput;
class Platform;
class TargetWindowTracker;
struct Settings;

// The clip menu over the main window's display box: a click on a clip types it into the target
// application (Shift changes its case first, Ctrl hands it to the pick list, the right button
// deletes it); the commands below paste every clip, joined by spaces or one a line, or clear them.
class ClipMenu {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        ClipStore& Store;
        ClipWindow& Window;
        const Settings& Setting;
        const bool& CapsLockOn;
        QString WindowTitle;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
        // The store changed (a clip deleted, the list cleared).
        std::function<void()> ClipsChanged;
        // Ctrl-click: the clip goes to the current pick list; nothing happens while unset.
        std::function<void(const QString&)> PasteToPickList;
    };

    // A press on the menu: its button and the keys held with it, as the press itself reports them.
    struct MenuPress {
        enum class Button { Left, Right, Other };
        Button Pressed = Button::Left;
        bool Shift = false;
        bool Ctrl = false;
    };

    explicit ClipMenu(Context context) : c_(std::move(context)) {}

    // The user's MPaste and Alt + P: opens the menu where the user sees it (a minimised main window is
    // shown until the menu closes), or closes it when the user opened it and sees it. Shows the help
    // text while the store is empty.
    void ShowClipMenu();
    // Puts the store as it is now into the menu (a new clip, a deleted one), open or not; leaves the
    // main window as it is.
    void RebuildClipMenu();
    // Closes the menu when it is open.
    void HideClipMenu();
    // A press on line `overlayLine` of the overlay (0 = its first line).
    void OverlayMouseDown(int overlayLine, const MenuPress& press);
    // The action of menu line n (1 = the first clip) for a press.
    void ClipMenuClick(int n, const MenuPress& press);

    bool ClipMenuShown = false;
    bool ClipMenuWasMinimized = false;

private:
    void Open(bool userAsked);
    void ClickOnClip(int index, const MenuPress& press);
    void DeleteClip(int index);
    void PasteAll(QChar separator, const MenuPress& press);
    void ClearList();
    // Shift held: let it up and change the text's case.
    QString WithShiftCase(const QString& text, const MenuPress& press);

    Context c_;
    // The menu shown was asked for by the user (rather than opened by a new clip).
    bool askedFor_ = false;
};
