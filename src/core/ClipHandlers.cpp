/*
 * Attaches the clip controls' handlers to the main window's events by name. Each lambda keeps a
 * reference to program, so Program must outlive these events.
 */
#include "core/ClipHandlers.h"

#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "core/MainLoop.h"
#include "core/Program.h"
#include "core/frmZarozuv.h"
#include "typing/KeystrokeOutput.h"

#include <QCheckBox>
#include <QPlainTextEdit>

void RegisterClipHandlers(Program& program) {
    MainWindowEvents& events = program.MainWindow().Events();
    events.Handle(QStringLiteral("cmdCopy_Click"), [&program](int) { program.ClipsCapture().CopyToClips(); });
    events.Handle(QStringLiteral("mnuCut_Click"), [&program](int) { program.ClipsCapture().CutToClips(); });
    events.Handle(QStringLiteral("cmdMPaste_Click"), [&program](int) {
        // Focus goes to the display box and the target comes to the front before ShowClipMenu. A
        // second press on an open, user-requested menu closes it.
        program.MainWindow().txtDisplay->setFocus();
        program.Loop().BringTargetToFront();
        program.ClipsMenu().ShowClipMenu();
    });
    events.Handle(QStringLiteral("mnuPaste_Click"), [&program](int) {
        program.Loop().BringTargetToFront();
        // Types "{^v}", i.e. Ctrl + V, into the target that was just brought to the front.
        program.Output().TypeText(QStringLiteral("{^v}"));
    });
    events.Handle(QStringLiteral("chkIncWinClip_Click"), [&program](int) {
        // The setting copies the check box's state after the click. Nothing here marks the
        // settings as changed.
        program.Setting.CopyCtrlCToClips = program.MainWindow().chkIncWinClip->isChecked();
    });
    events.Handle(QStringLiteral("txtAux_MouseDown"), [&program](int yTwips) {
        // The event's int is the press's height in twips; AuxLineAt turns it into an overlay line
        // number.
        program.ClipsMenu().OverlayMouseDown(program.MainWindow().AuxLineAt(yTwips));
    });
}
