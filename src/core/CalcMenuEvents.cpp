#include "core/CalcMenuEvents.h"

#include "calcsheet/CalcMenuItems.h"
#include "core/Program.h"
#include "core/frmZarozuv.h"

#include <QAction>

namespace {

// The text or file name the menu table gives the item `index` of a control array; empty when the
// item has none (a heading).
QString ItemData(const frmZarozuv& window, const char* arrayName, int index) {
    const QAction* item = window.MenuItem(QLatin1String(arrayName) + QString::number(index));
    return item != nullptr ? item->data().toString() : QString();
}

} // namespace

void RegisterCalcMenuEvents(Program& program) {
    MainWindowEvents& events = program.MainWindow().Events();
    for (const char* arrayName : {"ConstantItem", "FormulaItem"}) {
        events.Handle(QLatin1String(arrayName) + QLatin1String("_Click"), [&program, arrayName](int index) {
            const QString text = ItemData(program.MainWindow(), arrayName, index);
            if (!text.isEmpty()) {
                CalcMenuItems::TypeItemText(program.Output(), text);
            }
        });
    }
    events.Handle(QStringLiteral("SampleSheetItem_Click"), [&program](int index) {
        const QString fileName = ItemData(program.MainWindow(), "SampleSheetItem", index);
        CalcMenuItems::TypeSampleSheet(program.Output(), program.GetPlatform(), program.Folder(), fileName);
    });
}
