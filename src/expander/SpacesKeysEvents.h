#pragma once

#include <cstdint>
#include <memory>

class KeystrokeOutput;
class MainWindowEvents;
class Platform;
class QWidget;
class TargetWindowTracker;
class frmDat;
class frmInit;
struct Settings;
struct TypingCounters;

// The spaces keys and the sequential print: Ctrl + Space and Ctrl + quote key type their spaces,
// the Hold menu's "C&ustomize Ctrl + Space && Ctrl + \"" opens frmDat, the Edit menu's item for the
// sequential print opens frmInit.
class SpacesKeysEvents {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        Settings& Setting;
        bool& SettingsChanged;
        bool& DatabaseChanged;
        TypingCounters& Counters;
        TargetWindowTracker& Target;
    };

    explicit SpacesKeysEvents(Context context);
    ~SpacesKeysEvents();

    void RegisterHandlers(MainWindowEvents& events);
    // Ctrl + Space or Ctrl + quote key (the key's code) at a word end: true when it typed spaces.
    bool CtrlSpaces(int keyCode);

    frmDat& SpacesDialog() { return *dat_; }
    frmInit& InitialNumberDialog() { return *init_; }

private:
    void mnuCtrlSpace_Click();
    void mnuInit_Click();
    void MarkSettingsChanged();
    void KeepOwn(QWidget& dialog);

    Context c_;
    std::unique_ptr<frmDat> dat_;
    std::unique_ptr<frmInit> init_;
};
