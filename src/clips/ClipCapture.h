#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class ClipMenu;
class ClipStore;
class ClipWindow;
class KeystrokeOutput;
class Platform;
class TargetWindowTracker;
struct Settings;

// Texts entering the clip store: the user's Ctrl + C and Ctrl + X anywhere, the main window's Copy
// button, and the Edit menu's Cut. A text that a password manager marks as secret, or copied while a
// password field has the focus, never enters it.
class ClipCapture {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        ClipStore& Store;
        ClipMenu& Menu;
        ClipWindow& Window;
        const Settings& Setting;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
        // A clip entered the store.
        std::function<void()> ClipsChanged;
        // False while the application typed in keeps no clips of its Ctrl + C (its rule says so).
        std::function<bool()> KeepsClipsHere = {};
    };

    // How a copy step is run: the Calc Sheet's commands keep the copied text on the clipboard.
    struct CopyRequest {
        bool CalcInProgress = false;
        bool HasStoredSheet = false; // a calc sheet is stored from an earlier Display command
    };
    // What a copy step copied.
    struct CopiedText {
        QString Text;             // "" when nothing was selected or the clipboard could not be read
        bool IsCalcSheet = false; // a stored sheet, or "{" or "|" in the text, or ": " at its start
    };

    // The clipboard format in which a password manager marks its copies, and the mark of a secret.
    static inline const QString SecretHintFormat = QStringLiteral("x-kde-passwordManagerHint");
    static inline const QByteArray SecretHint = QByteArrayLiteral("secret");

    explicit ClipCapture(Context context) : c_(std::move(context)) {}

    // Stores the clipboard's text as the newest clip and shows the clip menu. fromCommand false (the
    // Ctrl + C / Ctrl + X capture) does nothing while the check box is cleared, nor in an application
    // whose rule keeps no clips.
    void AddClipFromClipboard(bool fromCommand);
    // Copies the target application's selection and gives what was copied. Without a calculation the
    // text enters the store, the clipboard holds again everything it held afterwards, and a copied text
    // that is no calc sheet has its selection collapsed to its end. A calculation finds the copied text
    // on the clipboard and the selection still selected; it puts the user's clipboard back itself.
    CopiedText CopyToClips(const CopyRequest& request);
    // The Copy button: CopyToClips without a calculation.
    CopiedText CopyToClips();
    // Cuts the target application's selection; the text is stored and stays on the clipboard.
    void CutToClips();

private:
    // Forgets the presses of the keys up to Z, so that the capture's keys are not taken for typing.
    void ForgetKeyPresses();
    bool ClipboardHoldsSecret();
    // The user's Ctrl + C / Ctrl + X is kept: the check box is set and the application keeps clips.
    bool KeyboardCopyKept() const;
    bool CopiedFromSecretField();

    Context c_;
    bool clipReadBefore_ = false;
};
