#include "calcsheet/CalcMenuEvents.h"

#include "calcsheet/CalcMenuItems.h"
#include "ui/MainMenuTable.h"
#include "ui/MainWindowEvents.h"

namespace {

// The text or file name the menu table gives the item `index` of the control array that raises
// `arrayEvent`; empty for a heading or an index the array lacks.
QString ItemData(MainWindowEvent arrayEvent, int index) {
    for (const MenuRow& row : MainMenuRows()) {
        if (row.Index == index && row.Event == arrayEvent) {
            return QString::fromUtf8(row.Data);
        }
    }
    return {};
}

} // namespace

void RegisterCalcMenuEvents(MainWindowEvents& events, const CalcMenuContext& context) {
    for (const MainWindowEvent event :
         {MainWindowEvent::ConstantItem_Click, MainWindowEvent::FormulaItem_Click}) {
        events.Handle(event, [context, event](int index) {
            const QString text = ItemData(event, index);
            if (!text.isEmpty()) {
                CalcMenuItems::TypeItemText(context.Output, text);
            }
        });
    }
    events.Handle(MainWindowEvent::SampleSheetItem_Click, [context](int index) {
        const QString fileName = ItemData(MainWindowEvent::SampleSheetItem_Click, index);
        if (fileName.isEmpty()) {
            return;
        }
        CalcMenuItems::TypeSampleSheet(context.Output, context.Desktop, context.Folder, fileName);
    });
}
