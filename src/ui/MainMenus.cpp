/*
 * Builds the menu bar by feeding each MainMenuRows() row, in order, to a MenuBuilder that tracks
 * the last menu opened at each depth. Each menu and item is named, captioned and connected to
 * raise its event through the shared MainWindowEvents, and the created pointers go into
 * MainMenuItems through the rows' member pointers.
 */
#include "ui/MainMenus.h"

#include "ui/MainMenuTable.h"
#include "ui/MainWindowEvents.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// An array item gets its index appended: Name "Item" with Index 3 gives "Item3", while Index -1
// keeps the name unchanged.
QString ObjectName(const MenuRow& row) {
    const QString name = QString::fromLatin1(row.Name);
    return row.Index < 0 ? name : name + QString::number(row.Index);
}

void SetUpItem(QAction& item, const MenuRow& row, const MainWindowEvents& events) {
    item.setObjectName(ObjectName(row));
    item.setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
    item.setCheckable((row.Flags & Checkable) != 0);
    // Checked includes the Checkable bit, so an item starts checked only when both bits are set.
    item.setChecked((row.Flags & Checked) == Checked);
    if (*row.Data != '\0') {
        item.setData(QString::fromUtf8(row.Data));
    }
    if (!row.Event) {
        item.setEnabled(false); // inert
        return;
    }
    // The item is the connection's context, so the connection ends with the item; events is held
    // by reference and must outlive it. A non-array item raises with 0.
    QObject::connect(&item, &QAction::triggered, &item, [&events, event = *row.Event, index = row.Index] {
        events.Raise(event, index < 0 ? 0 : index);
    });
}

void SetUpMenu(QMenu& menu, const MenuRow& row, const MainWindowEvents& events) {
    menu.setObjectName(ObjectName(row));
    QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                     [&events, event = *row.Event] { events.Raise(event); });
}

// Where the rows of each depth go while the table is read: the menu bar, then the last menu opened
// at each depth.
class MenuBuilder {
public:
    MenuBuilder(QMenuBar& menuBar, MainMenuItems& items, const MainWindowEvents& events)
        : menuBar_(menuBar), items_(items), events_(events) {}

    void Add(const MenuRow& row) {
        switch (row.Kind) {
        case MenuRowKind::Menu:
            AddMenu(row);
            break;
        case MenuRowKind::Item:
            AddItem(row);
            break;
        case MenuRowKind::Separator:
            // A separator goes into the menu open one depth above it, so its depth must be at
            // least 1.
            open_.at(row.Depth - 1)->addSeparator();
            break;
        }
    }

private:
    void AddMenu(const MenuRow& row) {
        const QString caption = QString::fromUtf8(row.Caption);
        QMenu* menu = row.Depth == 0 ? menuBar_.addMenu(caption) : open_.at(row.Depth - 1)->addMenu(caption);
        SetUpMenu(*menu, row, events_);
        items_.*row.MenuMember = menu;
        // Cutting open_ back to this depth keeps open_[d] as the last menu at depth d. After File
        // at 0 and a submenu at 1, a new depth-0 menu leaves only itself in open_.
        open_.resize(row.Depth);
        open_.push_back(menu);
    }

    void AddItem(const MenuRow& row) {
        const QString caption = QString::fromUtf8(row.Caption);
        QAction* item =
            row.Depth == 0 ? menuBar_.addAction(caption) : open_.at(row.Depth - 1)->addAction(caption);
        SetUpItem(*item, row, events_);
        if (row.ItemMember != nullptr) {
            items_.*row.ItemMember = item;
        }
    }

    QMenuBar& menuBar_;
    MainMenuItems& items_;
    const MainWindowEvents& events_;
    std::vector<QMenu*> open_;
};

} // namespace

void BuildMainMenus(QMenuBar& menuBar, MainMenuItems& items, const MainWindowEvents& events) {
    MenuBuilder builder(menuBar, items, events);
    for (const MenuRow& row : MainMenuRows()) {
        builder.Add(row);
    }
}
