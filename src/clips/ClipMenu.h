#pragma once

#include <QString>

#include <functional>

class ClipStore;
class ClipWindow;
class KeystrokeOutput;
class Platform;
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
        std::function<void()> BringTargetToFront;
        // The store changed (a clip deleted, the list cleared).
        std::function<void()> ClipsChanged;
        // Ctrl-click: the clip goes to the current pick list; nothing happens while unset.
        std::function<void(const QString&)> PasteToPickList;
    };

    explicit ClipMenu(Context context) : c_(std::move(context)) {}

    // Opens the menu, or closes it when open; shows the help text while the store is empty.
    void ShowClipMenu();
    // Opens the menu afresh with the store as it is now, open or not.
    void RebuildClipMenu();
    // Closes the menu when it is open.
    void HideClipMenu();
    // A press on line `overlayLine` of the overlay (0 = its first line), with any button.
    void OverlayMouseDown(int overlayLine);
    // The action of menu line n (1 = the first clip).
    void ClipMenuClick(int n);

    bool ClipMenuShown = false;
    bool ClipMenuWasMinimized = false;

private:
    void ClickOnClip(int index);
    void DeleteClip(int index);
    void PasteAll(QChar separator);
    void ClearList();
    // Shift held: let it up and change the text's case.
    QString WithShiftCase(const QString& text);
    bool Down(int virtualKey);

    Context c_;
};
