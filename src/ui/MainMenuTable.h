#pragma once

#include "ui/MainMenus.h"
#include "ui/MainWindowEvent.h"

#include <optional>
#include <span>

// The main window's menu tree as data, one row per menu, item or separator, in menu order. A row's
// depth says where it goes: 0 on the menu bar, 1 into the last menu of depth 0, 2 into the last
// submenu of depth 1.
enum class MenuRowKind { Menu, Item, Separator };

enum MenuRowFlag : unsigned {
    NoFlags = 0,
    Checkable = 1,
    Checked = 2 | Checkable,
    Inert = 4, // shown but does nothing (a label or heading)
};

struct MenuRow {
    int Depth = 0;
    MenuRowKind Kind = MenuRowKind::Item;
    const char* Name = "";    // object name (an array item's gets its index appended)
    const char* Caption = ""; // UTF-8
    const char* Shortcut = "";
    unsigned Flags = NoFlags;
    int Index = -1;        // the item's index in its control array (its object name gets it appended)
    const char* Data = ""; // the text an item stands for (what it types, the file it reads)
    QMenu* MainMenuItems::*MenuMember = nullptr;
    QAction* MainMenuItems::*ItemMember = nullptr;
    // What the menu raises as it opens, or the item when chosen: "<Name>_Click"; none for an inert item.
    std::optional<MainWindowEvent> Event;
};

std::span<const MenuRow> MainMenuRows();
