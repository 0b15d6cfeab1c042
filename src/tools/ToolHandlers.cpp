/*
 * Hangs four tool handlers on the main window's events. Each handler captures the context by
 * value, so the objects it refers to must outlive those handlers.
 */
#include "tools/ToolHandlers.h"

#include "tools/SelectionSort.h"
#include "tools/WindowCopy.h"
#include "tools/frmArea.h"
#include "ui/frmZarozuv.h"

#include <QPlainTextEdit>

void RegisterToolHandlers(const ToolHandlerContext& context) {
    using enum MainWindowEvent;
    MainWindowEvents& events = context.MainWindow.Events();
    events.Handle(cmdCopyScreen_Click, [context](int) {
        context.MainWindow.txtDisplay->setFocus();
        context.Copy.Run();
    });
    events.Handle(mnuSortIncr_Click, [context](int) { context.Sort.SortSelection(true); });
    events.Handle(mnuSortDecr_Click, [context](int) { context.Sort.SortSelection(false); });
    events.Handle(mnuArea_Click, [context](int) {
        context.Area.ShowOver(context.MainWindow.geometry(),
                              context.MainWindow.txtDisplay->palette().color(QPalette::Base));
        // The callback runs after the area window is shown over the main window's geometry, in the
        // display's background colour.
        context.AreaShown();
    });
}
