/*
 * Connects the main window's clip buttons, menu items, check box and auxiliary display presses to
 * ClipCapture, ClipMenu and the keystroke output. Each handler is a lambda that holds its own copy
 * of the context.
 */
#include "clips/ClipHandlers.h"

#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "platform/TargetWindowTracker.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QPlainTextEdit>

void RegisterClipHandlers(const ClipHandlerContext& context) {
    using enum MainWindowEvent;
    MainWindowEvents& events = context.MainWindow.Events();
    events.Handle(cmdCopy_Click, [context](int) { context.Capture.CopyToClips(); });
    events.Handle(mnuCut_Click, [context](int) { context.Capture.CutToClips(); });
    events.Handle(cmdMPaste_Click, [context](int) {
        // The display takes the focus and the target comes to the front before the menu appears.
        context.MainWindow.txtDisplay->setFocus();
        context.Target.BringToFront();
        context.Menu.ShowClipMenu();
    });
    events.Handle(mnuPaste_Click, [context](int) {
        context.Target.BringToFront();
        context.Output.TypeText(QStringLiteral("{^v}"));
    });
    events.Handle(chkIncWinClip_Click, [context](int) {
        // Copies the check box into the setting that decides whether the user's own Ctrl+C is
        // captured.
        context.Setting.CopyCtrlCToClips = context.MainWindow.chkIncWinClip->isChecked();
    });
    events.Handle(txtAux_MouseDown, [context](int yTwips) {
        const frmZarozuv::AuxPress press = context.MainWindow.LastAuxPress();
        ClipMenu::MenuPress menuPress;
        // Buttons other than left and right, such as the middle one, become Other.
        menuPress.Pressed = press.Button == Qt::LeftButton    ? ClipMenu::MenuPress::Button::Left
                            : press.Button == Qt::RightButton ? ClipMenu::MenuPress::Button::Right
                                                              : ClipMenu::MenuPress::Button::Other;
        menuPress.Shift = press.Modifiers.testFlag(Qt::ShiftModifier);
        menuPress.Ctrl = press.Modifiers.testFlag(Qt::ControlModifier);
        // The press height in twips is turned into a line of the auxiliary display before the menu
        // handles the press.
        context.Menu.OverlayMouseDown(context.MainWindow.AuxLineAt(yTwips), menuPress);
    });
}
