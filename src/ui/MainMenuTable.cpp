/*
 * Describes the main window's whole menu as one constant table of rows, built while compiling.
 * Each row carries its nesting depth, kind, object name, caption, shortcut, flags, control-array
 * index and data text. Named menus and items also carry a pointer to the MainMenuItems member that
 * will hold the created object. The helper functions fill in the fields each kind needs and,
 * through WithEvent, the event of every row not marked Inert. MainMenuRows hands the finished
 * table out as a read-only span.
 */
#include "ui/MainMenuTable.h"

#include <array>

namespace {

using M = MainMenuItems;

// The row with the event it raises: a menu as it opens, an item when chosen, none for an inert item.
// A name without a Click event does not compile: the table is a constant.
constexpr MenuRow WithEvent(MenuRow row) {
    // Only the Inert flag is tested, so Checkable and Checked rows still get an event. ClickOf is
    // given the row's object name, so all rows of one control array, such as those named
    // "ConstantItem", get the same event, and the index has to tell them apart. Inert rows such as
    // the "CONSTANTS:" heading keep the event they were built with.
    if ((row.Flags & Inert) == 0) {
        row.Event = ClickOf(row.Name);
    }
    return row;
}

// A menu row has an empty shortcut and empty data, NoFlags, and index -1 for "not in a control
// array". Its pointer goes in the QMenu slot, and the QAction slot stays null.
constexpr MenuRow Menu(int depth, QMenu* M::*member, const char* name, const char* caption) {
    return WithEvent({depth, MenuRowKind::Menu, name, caption, "", NoFlags, -1, "", member, nullptr});
}

// Item rows store their pointer in the QAction slot. A shortcut such as "Ctrl+X" or "F12" is
// stored as written, and an empty string means none.
constexpr MenuRow Item(int depth, QAction* M::*member, const char* name, const char* caption,
                       const char* shortcut = "", unsigned flags = NoFlags) {
    return WithEvent({depth, MenuRowKind::Item, name, caption, shortcut, flags, -1, "", nullptr, member});
}

// The same as Item with no shortcut, and Checkable by default. A flags argument replaces the
// default rather than adding to it, so the mnuSmall row's flags are Checked alone.
constexpr MenuRow Switch(int depth, QAction* M::*member, const char* name, const char* caption,
                         unsigned flags = Checkable) {
    return Item(depth, member, name, caption, "", flags);
}

// An item the program names only by its object name.
constexpr MenuRow Unnamed(int depth, const char* name, const char* caption, unsigned flags = NoFlags) {
    // Both member pointers are null, so the program reaches these items only through their event.
    // HoldMenu does this with window.MenuItem(E::StartWithDesktopItem_Click) and the like, and the
    // object name is the only link from the row to that event.
    return WithEvent({depth, MenuRowKind::Item, name, caption, "", flags, -1, "", nullptr, nullptr});
}

// An item of a control array: all share one event, told apart by their index.
constexpr MenuRow Indexed(int depth, const char* name, int index, const char* caption, const char* data = "",
                          unsigned flags = NoFlags) {
    // Index and data are the only fields that differ between rows of one array. Data is the text
    // the item carries: a Calc Sheet command such as "<pi>" for constants and formulas, a file
    // name for the sample sheets, and empty where the caption says all.
    return WithEvent({depth, MenuRowKind::Item, name, caption, "", flags, index, data, nullptr, nullptr});
}

// Only depth and kind are given, and the other fields take the aggregate's defaults. WithEvent is
// not called, so a separator raises no event.
constexpr MenuRow Line(int depth) {
    return {depth, MenuRowKind::Separator};
}

// Rows are listed in menu order, each one level deeper than the menu it falls under: depth 0 for
// the menu bar's entries, 1 inside File, Edit, Hold and Help, and 2 inside their submenus. Indexes
// also count the inert headings, so "CONSTANTS:" is 0 and "US gallons to liters" is 4; each item's
// index is its place in its submenu. VocabularyLevelItem skips 8, matching the levels
// ShowVocabularyChecks loops over. The Hold menu code replaces the captions "TipSw", "ClpSw",
// "PrMdSw", "StSw" and "StClSw", and several other switch captions, whenever it shows the state.
// In any caption, "&&" shows one "&" and a lone "&" marks the access key. std::array deduces its
// type and count from the initialiser, so adding a row needs no count change.
constexpr std::array Rows{
    Menu(0, &M::mnuFile, "mnuFile", "&File"),
    Item(1, &M::mnuExport, "mnuExport", "&Export database"),
    Item(1, &M::mnuImport, "mnuImport", "&Import database"),
    Switch(1, &M::mnuOriginalDB, "mnuOriginalDB", "&Original"),
    Switch(1, &M::mnuCustomDB, "mnuCustomDB", "&Custom"),
    Item(1, &M::mnuCustListAdd, "mnuCustListAdd", "&Add Custom List"),
    Item(1, &M::mnuCustListRemove, "mnuCustListRemove", "&Remove Custom List"),

    Menu(0, &M::mnuEdit, "mnuEdit", "&Edit"),
    Item(1, &M::mnuSortIncr, "mnuSortIncr", "Sort Selection by Paragraph, Increasing"),
    Item(1, &M::mnuSortDecr, "mnuSortDecr", "Sort Selection by Paragraph, Decreasing"),
    Item(1, &M::mnuCut, "mnuCut", "C&ut", "Ctrl+X"),
    Item(1, &M::mnuPaste, "mnuPaste", "&Paste", "Ctrl+V"),
    Item(1, &M::mnuPasteToPick, "mnuPasteToPick", "Paste to Pick &List (= \"P\" button)"),
    Item(1, &M::mnuAddSF, "mnuAddSF", "&Add, Edit or Delete a short form", "F12"),
    Item(1, &M::mnuInit, "mnuInit", "&Set initial number for  Sequential Print {Zp}"),

    Menu(1, &M::mnuPasteCC, "mnuPasteCC", "Paste CalcSheet Constants && Conv. factors:"),
    Indexed(2, "ConstantItem", 0, "CONSTANTS:", "", Inert),
    Indexed(2, "ConstantItem", 1, "Pi <pi> = 3.1416..", "<pi>"),
    Indexed(2, "ConstantItem", 2, "Base for natural logarithms, e: <ex>", "<ex>"),
    Indexed(2, "ConstantItem", 3, "CONVERSION FACTORS, to convert:", "", Inert),
    Indexed(2, "ConstantItem", 4, "US gallons to liters <gtl> = 3.78..", "<gtl>"),
    Indexed(2, "ConstantItem", 5, "Imp gallons to liters <igtl> = 4.54..", "<igtl>"),
    Indexed(2, "ConstantItem", 6, "Imp gallons to US gallons <igtg> = 1.2..", "<igtg>"),
    Indexed(2, "ConstantItem", 7, "Cubic feet to US gallons <cftg> = 7.48..", "<cftg>"),
    Indexed(2, "ConstantItem", 8, "Bushels to US gallons <btg> = 9.3..", "<btg>"),
    Indexed(2, "ConstantItem", 9, "Oil barrels to US gallons <obtg> = 42", "<obtg>"),
    Indexed(2, "ConstantItem", 10, "Kgs to lbs <ktp> = 2.20..", "<ktp>"),
    Indexed(2, "ConstantItem", 11, "Meters² to feet² <smtsf> = 10.76..", "<smtsf>"),
    Indexed(2, "ConstantItem", 12, "Acres to feet² <atsf> = 43,560", "<atsf>"),
    Indexed(2, "ConstantItem", 13, "Hectares to acres <hta> = 2.47..", "<hta>"),
    Indexed(2, "ConstantItem", 14, "Inches to cm <itc> = 2.54", "<itc>"),
    Indexed(2, "ConstantItem", 15, "Miles to feet <mtf> = 5280", "<mtf>"),
    Indexed(2, "ConstantItem", 16, "Miles to km <mtkm> = 1.609..", "<mtkm>"),
    Indexed(2, "ConstantItem", 17, "Nautical miles to miles <nmtm> = 1.15..", "<nmtm>"),
    Indexed(2, "ConstantItem", 18, "Astronomical Units to miles <autm>", "<autm>"),
    Indexed(2, "ConstantItem", 19, "Light years to millions of miles <lytmm>", "<lytmm>"),
    // The caption shows the letters in another order; the text typed is the command that works.
    Indexed(2, "ConstantItem", 20, "Parsecs to light years <pstyl> = 3.258", "<pstly>"),

    Menu(1, &M::mnuPasteFormulas, "mnuPasteFormulas", "Paste CalcSheet Formulas (+ sample inputs):"),
    Indexed(2, "FormulaItem", 0, "If total meets condition <if eqNum1:Num2>", "<if le0:180>"),
    Indexed(2, "FormulaItem", 1, "Repeat (used with Until) <repeat n>", "<repeat n>"),
    Indexed(2, "FormulaItem", 2, "Until (used with Repeat) <until>", "<until>"),
    Indexed(2, "FormulaItem", 3, "Set Trig. Angles to deg. <tr d> (or <tr r>)", "<tr d>"),
    Indexed(2, "FormulaItem", 4, "Sin <sin AngleInRadians>", "<sin 30>"),
    Indexed(2, "FormulaItem", 5, "Cos <cos AngleInRadians>", "<cos 60>"),
    Indexed(2, "FormulaItem", 6, "Tan <tan AngleInRadians>", "<tan 45>"),
    Indexed(2, "FormulaItem", 7, "ArcSin <arcsin Sin> = AngleInRadians", "<arcsin 0.5>"),
    Indexed(2, "FormulaItem", 8, "ArcCos <arccos Cos> = AngleInRadians", "<arccos 0.5>"),
    Indexed(2, "FormulaItem", 9, "ArcTan <arctan Tan> = AngleInRadians", "<arctan 1>"),
    Indexed(2, "FormulaItem", 10, "Natural Log <logn Num>", "<logn 1>"),
    Indexed(2, "FormulaItem", 11, "Convert to &hexadecimal <hex Num>", "<hex 255>"),
    Indexed(2, "FormulaItem", 12, "Surveyer's eqn <trig AdjAngle:OpAngle>", "<trig 89.75:88.5>"),
    Indexed(2, "FormulaItem", 13, "Hull speed in knots <hullspeed LenInFt>", "<hullspeed 25>"),
    Indexed(2, "FormulaItem", 14, "Time Dilation <timedil FractionOfc>", "<timedil 0.99>"),
    Indexed(2, "FormulaItem", 15, "1G Drive <gdr LightYearsToDestination>", "<gdr CenterOfGalaxy>"),
    Indexed(2, "FormulaItem", 16, "Start new total and new subtotal <new>", "<new>"),
    Indexed(2, "FormulaItem", 17, "Set memory (a-z) to total; zero total <x => ", "<x =>"),
    Indexed(2, "FormulaItem", 18, "Set memory to total; total continues <x !>", "<x !>"),
    Indexed(2, "FormulaItem", 19, "Set memory to last term <x +>", "<x +>"),
    Indexed(2, "FormulaItem", 20, "Set mem. to last num. in last term <x #>", "<x #>"),
    Indexed(2, "FormulaItem", 21, "Set mem. to all but last num <x @>", "<x @>"),
    Indexed(2, "FormulaItem", 22, "Set memory loc. (a-z) <x = Num>", "<x = 1>"),
    Indexed(2, "FormulaItem", 23, "Get number from memory (a-z) <x>", "<x>"),
    Indexed(2, "FormulaItem", 24, "Dec. places, this calc only <dp Num,$,f>", "<dp f>"),
    Indexed(2, "FormulaItem", 25, "Dec. places, permanent <dpp Num,$,f>", "<dpp $>"),
    Indexed(2, "FormulaItem", 26, "Show subtotal here in a calc sheet {}", "{}"),
    Indexed(2, "FormulaItem", 27, "Show total here in a calc sheet ||", "||"),
    Indexed(2, "FormulaItem", 28, "Comment (contents not calculated) [ ]", "[]{L1}"),
    Indexed(2, "FormulaItem", 29, "Start with this to make a calc sheet \": \"", ": "),

    Menu(1, &M::mnuPasteCalcSheets, "mnuPasteCalcSheets", "Paste Sample Calcsheets"),
    Indexed(2, "SampleSheetItem", 0, "Personal Budget", "Budget.cas"),
    Indexed(2, "SampleSheetItem", 1, "Loan Calculator", "Loan Repayments.txt"),
    Indexed(2, "SampleSheetItem", 2, "Herbal Formula", "Herbal Formula.cas"),
    Indexed(2, "SampleSheetItem", 3, "Great Circle Distances", "Great Circle.txt"),
    Indexed(2, "SampleSheetItem", 4, "Land Area from GPS Corners", "Area of Land.txt"),
    Indexed(2, "SampleSheetItem", 5, "Surveyors Equation", "Surveyors Equation.txt"),
    Indexed(2, "SampleSheetItem", 6, "Calculations Using Repeat", "Repeat Example.txt"),

    Menu(0, &M::mnuOptions, "mnuOptions", "&Hold"),
    Item(1, &M::mnuPosition, "mnuPosition", "&Your Typing Speed && other Stats"),
    Item(1, &M::mnuArea, "mnuArea", "Area from a Map (inc. Google Earth)"),
    Switch(1, &M::mnuPWReq5, "mnuPWReq5", "&Require Password on Pick List 5"),
    Switch(1, &M::mnuStartMin, "mnuStartMin", "&Start Zadeduza in Pick List Mode"),
    Switch(1, &M::mnuTipOfDay, "mnuTipOfDay", "TipSw"),
    Menu(1, &M::mnuChooseColor, "mnuChooseColor", "C&olor Settings"),
    Item(2, &M::mnuAdjustColor, "mnuAdjustColor", "Change Colors of &Windows"),
    Switch(2, &M::mnuDefCol, "mnuDefCol", "Default &Main Window color"),
    Switch(2, &M::mnuDefPickColor, "mnuDefPickColor", "Default &Pick List Color"),
    Switch(2, &M::mnuDefDispColor, "mnuDefDispColor", "Default &Display Panel color"),
    Menu(1, &M::mnuFont, "mnuFont", "Fo&nt size of Main Window"),
    Switch(2, &M::mnuSmall, "mnuSmall", "&Small", Checked),
    Switch(2, &M::mnuMedium, "mnuMedium", "&Medium"),
    Switch(2, &M::mnuLarge, "mnuLarge", "&Large"),
    Menu(1, &M::mnuSizePos, "mnuSizePos", "Size and &Positioning of Zadeduza"),
    Item(2, &M::mnuReturnDefPos, "mnuReturnDefPos", "&Return to default position and size"),
    Item(2, &M::mnuReturnStartup, "mnuReturnStartup", "Return to &startup position and size"),
    Line(1),
    Item(1, &M::mnuLabel, "mnuLabel", "TREASURES DEEPER IN THE HOLD...", "", Inert),
    Switch(1, &M::mnuAltClip, "mnuAltClip", "ClpSw"),
    Switch(1, &M::mnuExpandOffOn, "mnuExpandOffOn", "Use Abbreviation Expander     F9"),
    // The rules for applications: the one last typed in, and the window of them all.
    Unnamed(1, "ExpandInApplicationItem", "Expand in this application", Checkable),
    Unnamed(1, "ApplicationRulesItem", "Application &Rules..."),
    Line(1),
    Switch(1, &M::mnuLookAheadOffOn, "mnuLookAheadOffOn", "Look ahead for short forms"),
    Switch(1, &M::mnuAutoCaps, "mnuAutoCaps", "Start Sentences with Capital Letter"),
    Switch(1, &M::mnuAllLowerCase, "mnuAllLowerCase", "all expansions in lower case"),

    Menu(1, &M::mnuVocab, "mnuVocab", "&Vocabulary Settings"),
    Indexed(2, "VocabularyLevelItem", 0, "Use &Only use-activated short forms", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 1, "Use all &1 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 2, "Use 1 - &2 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 3, "Use 1 - &3 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 4, "Use 1 - &4 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 5, "Use 1 - &5 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 6, "Use 1 - &6 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 7, "Use 1 - &7 letter short forms + activated", "", Checkable),
    Indexed(2, "VocabularyLevelItem", 9, "Use &All available short forms", "", Checkable),
    Line(2),
    Unnamed(2, "ActivateUsedWordsItem", "&Activate short forms of used words", Checkable),
    Unnamed(2, "ShowOnlyActiveItem", "&Show only active forms in a - z lists", Checkable),

    Menu(1, &M::mnuFloatingDisplay, "mnuFloatingDisplay", "Expansion &Display Settings"),
    Unnamed(2, "DisplayInPlaceItem", "Display In &Place", Checkable),
    Unnamed(2, "UseDisplayPanelItem", "Use &Display Panel", Checkable),
    Unnamed(2, "NoExpansionDisplayItem", "&No Expansion Display", Checkable),
    Line(2),
    Unnamed(2, "PanelAlwaysVisibleItem", "Display panel always visible", Checkable),

    Menu(1, &M::mnuDisplayLists, "mnuDisplayLists", "Display &Lists of short forms"),
    Indexed(2, "ShortFormListItem", 0, "&Added short forms"),
    Indexed(2, "ShortFormListItem", 1, "A&ctivated short forms"),
    Indexed(2, "ShortFormListItem", 2, "&Single-letter short forms"),
    Indexed(2, "ShortFormListItem", 3, "&Two-letter Short forms"),
    Indexed(2, "ShortFormListItem", 4, "T&wo-letter forms saving 3 or more keystrokes"),
    Indexed(2, "ShortFormListItem", 5, "T&hree-letter forms saving 4 or more keystrokes"),
    Indexed(2, "ShortFormListItem", 6, "&Up to 3 letters saving 6 or more keystrokes"),
    Indexed(2, "ShortFormListItem", 7, "U&p to 3 letters saving 8 or more keystrokes"),
    Indexed(2, "ShortFormListItem", 8, "Up t&o 4 letters saving 10 or more keystrokes"),
    Indexed(2, "ShortFormListItem", 9, "Up to 9 &letters saving 12 or more keystrokes"),

    Menu(1, &M::mnuStatsDisp, "mnuStatsDisp", "&Statistics Display Settings"),
    Unnamed(2, "StatsWhileTypingItem", "StSw", Checkable),
    Unnamed(2, "StatsAtCloseItem", "StClSw", Checkable),

    Item(1, &M::mnuCtrlSpace, "mnuCtrlSpace", "C&ustomize Ctrl + Space && Ctrl + \""),
    Switch(1, &M::mnuProtect, "mnuProtect", "PrMdSw"),
    // The tray menu's switch, here too for desktops without a tray.
    Unnamed(1, "StartWithDesktopItem", "Start with the &Desktop", Checkable),

    Item(0, &M::mnuPick, "mnuPick", "&Pick"),
    Item(0, &M::mnuSymbols, "mnuSymbols", "&Sym"),

    Menu(0, &M::mnuHelp, "mnuHelp", "&Help"),
    Item(1, &M::mnuHowToUse, "mnuHowToUse", "&Zadeduza Help", "F1"),
    Item(1, &M::mnuAboutDezidez, "mnuAboutDezidez", "&About Zadeduza"),

    Item(0, &M::mnuMode, "mnuMode", "<<"),
};

} // namespace

// The span refers to the constant table, which has static storage, so it stays valid and unchanged
// for the whole run, and callers cannot add or edit rows through it.
std::span<const MenuRow> MainMenuRows() {
    return Rows;
}
