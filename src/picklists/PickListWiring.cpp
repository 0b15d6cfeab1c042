/*
 * Builds PickLists from a PickListWiring by wrapping the short-form database calls in PickListHost
 * functions and copying the program's parts into the PickLists context. It marks the list and
 * entry windows as the program's own when they are shown, and sends four main-window menu events
 * to the PickLists object. Adding an entry takes the next free key of the 'z' group, stores it
 * through StoreEntry and writes the database; changing an entry does the same for an existing key.
 */
#include "picklists/PickListWiring.h"

#include "picklists/PickLists.h"
#include "picklists/frmPick.h"
#include "picklists/frmPickEntry.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "settings/Settings.h"
#include "shortforms/PickListEntries.h"
#include "ui/MainWindowEvents.h"
#include "ui/frmZarozuv.h"

namespace {

std::vector<PickLine> ToPickLines(const std::vector<PickListEntries::Line>& lines, bool lowerCase) {
    std::vector<PickLine> shown;
    shown.reserve(lines.size());
    for (const PickListEntries::Line& line : lines) {
        // Only the run text is lowered; Key and Display keep their case.
        shown.push_back({line.Key, line.Display, lowerCase ? LowerCaseOutsideCodes(line.Run) : line.Run});
    }
    return shown;
}

bool AddEntry(const PickListWiring& w, QChar list, const QString& text) {
    // An empty key means the 'z' group has no free key left.
    const QString key = PickListEntries::NextKey(w.Database.Group(u'z'));
    if (key.isEmpty()) {
        w.Desktop.MsgBox(QStringLiteral("The pick lists have no room for another entry."), MsgButtons::Ok,
                         MsgIcon::Information, w.WindowTitle);
        return false;
    }
    // A refusal has been told by the store.
    if (!w.StoreEntry(key, PickListEntries::StoredExpansion(list, text)).Changed) {
        return false;
    }
    // false keeps the settings line while the database is written.
    w.SaveDatabase(false);
    return true;
}

bool ChangeEntry(const PickListWiring& w, const QString& key, QChar list, const QString& text) {
    // Empty text stores an empty expansion, which deletes the entry.
    const QString expansion = text.isEmpty() ? QString() : PickListEntries::StoredExpansion(list, text);
    // A refusal has been told by the store.
    if (!w.StoreEntry(key, expansion).Changed) {
        return false;
    }
    w.SaveDatabase(false);
    return true;
}

} // namespace

QString LowerCaseOutsideCodes(const QString& text) {
    QString lower = text;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        // "AB{Ml}C" becomes "ab{Ml}c": at a '{' with a '}' three places on, i jumps to the '}' and
        // the loop steps past it; a '{' without that '}' is lowered like any character.
        if (lower[i] == u'{' && i + 3 < lower.size() && lower[i + 3] == u'}') {
            i += 3; // a macro code keeps its case: "{Ml}" is not "{ml}"
        } else {
            lower[i] = lower[i].toLower();
        }
    }
    return lower;
}

std::unique_ptr<PickLists> CreatePickLists(const PickListWiring& w) {
    // Each lambda copies w; its reference members still refer to the program's parts, so the
    // lambdas keep working after the wiring argument is gone.
    PickListHost host{
        .ListLines =
            [w](QChar list) {
                return ToPickLines(PickListEntries::ListLines(w.Database, list), w.Setting.AllLowerCase);
            },
        .SymbolLines = [w] { return ToPickLines(PickListEntries::SymbolLines(w.Database), false); },
        .AddEntry = [w](QChar list, const QString& text) { return AddEntry(w, list, text); },
        .EntryToEdit = [w](const QString& key) -> std::optional<PickEntry> {
            const auto entry = PickListEntries::EntryToEdit(w.Database, key);
            return entry ? std::optional<PickEntry>(PickEntry{entry->List, entry->Text}) : std::nullopt;
        },
        .ChangeEntry = [w](const QString& key, QChar list,
                           const QString& text) { return ChangeEntry(w, key, list, text); },
    };
    auto lists = std::make_unique<PickLists>(PickLists::Context{
        .Desktop = w.Desktop,
        .Output = w.Output,
        .Setting = w.Setting,
        .ExpanderRunning = w.ExpanderRunning,
        .Host = std::move(host),
        .LastPickText = w.LastPickText,
        .PickList5Password = w.PickList5Password,
        .AskAccessCode = w.AskAccessCode,
        .HideAccessPrompt = w.HideAccessPrompt,
        .Target = w.Target,
        .MainWindow = w.MainWindow,
        .CountTyping = w.CountTyping,
        .ShowMainWindow = w.ShowMainWindow,
        .CloseMainWindow = [&main = w.MainWindow] { main.close(); },
        .WindowTitle = w.WindowTitle,
    });
    PickLists& pick = *lists;
    // The list window is one of the program's own: it never becomes the window typed into.
    pick.Window().Shown = [&target = w.Target, &desktop = w.Desktop, &window = pick.Window()] {
        target.AddOwnWindow(desktop.HandleOfWindow(window));
    };
    pick.EntryWindow().Shown = [&target = w.Target, &desktop = w.Desktop, &window = pick.EntryWindow()] {
        target.AddOwnWindow(desktop.HandleOfWindow(window));
    };
    MainWindowEvents& events = w.MainWindow.Events();
    // The event's int argument is ignored by each of these handlers.
    events.Handle(MainWindowEvent::mnuPick_Click, [&pick](int) { pick.mnuPick_Click(); });
    events.Handle(MainWindowEvent::mnuSymbols_Click, [&pick](int) { pick.mnuSymbols_Click(); });
    events.Handle(MainWindowEvent::mnuMode_Click, [&pick](int) { pick.EnterPickListMode(false); });
    events.Handle(MainWindowEvent::mnuPasteToPick_Click, [&pick](int) { pick.PasteToPickList({}); });
    return lists;
}
