#include "core/CalcMenuEvents.h"

#include "calcsheet/CalcMenuItems.h"
#include "core/MainMenuTable.h"
#include "core/Program.h"
#include "core/frmZarozuv.h"

#include <cstring>

namespace {

// The text or file name the menu table gives the item `index` of a control array; empty for a
// heading or an index the array lacks.
QString ItemData(const char* arrayName, int index) {
    for (const MenuRow& row : MainMenuRows()) {
        if (row.Index == index && std::strcmp(row.Name, arrayName) == 0) {
            return QString::fromUtf8(row.Data);
        }
    }
    return {};
}

} // namespace

void RegisterCalcMenuEvents(Program& program) {
    MainWindowEvents& events = program.MainWindow().Events();
    for (const char* arrayName : {"ConstantItem", "FormulaItem"}) {
        events.Handle(QLatin1String(arrayName) + QLatin1String("_Click"), [&program, arrayName](int index) {
            const QString text = ItemData(arrayName, index);
            if (!text.isEmpty()) {
                CalcMenuItems::TypeItemText(program.Output(), text);
            }
        });
    }
    events.Handle(QStringLiteral("SampleSheetItem_Click"), [&program](int index) {
        const QString fileName = ItemData("SampleSheetItem", index);
        if (fileName.isEmpty()) {
            return;
        }
        CalcMenuItems::TypeSampleSheet(program.Output(), program.GetPlatform(), program.Folder(), fileName);
    });
}
