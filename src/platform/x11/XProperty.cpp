/*
 * Reads X window properties, one XGetWindowProperty request each, and turns the raw bytes into a
 * window list, text or a number. Every reader goes through ReadProperty, which takes ownership of
 * the Xlib buffer at once and reports an absent property as nullopt. Each caller then checks the
 * reported type and item size before casting the bytes.
 */
#include "platform/x11/XProperty.h"

#include "platform/x11/XResources.h"

#include <X11/Xatom.h>

namespace x11 {
namespace {

struct PropertyData {
    Atom Type = None;
    int Format = 0;
    unsigned long Items = 0;
    XFreePtr<unsigned char> Data;
};

// The length argument counts 32-bit units, so at most 4 MiB of property data is asked for.
constexpr long MaximumLongs = 1 << 20;

std::optional<PropertyData> ReadProperty(Display& display, Window window, Atom property, Atom type) {
    PropertyData result;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(&display, window, property, 0, MaximumLongs, False, type,
                                          &result.Type, &result.Format, &result.Items, &bytesAfter, &data);
    // Owned before the status check, so the buffer is freed on every return path.
    result.Data.reset(data);
    // Type None is how the server reports that the window lacks the property.
    if (status != Success || result.Type == None)
        return std::nullopt;
    return result;
}

} // namespace

std::optional<std::vector<Window>> ReadWindowList(Display& display, Window window, Atom property) {
    const auto data = ReadProperty(display, window, property, XA_WINDOW);
    // A property of another type still reports that type but sends no data, so the type is checked
    // again here.
    if (!data || data->Type != XA_WINDOW || data->Format != 32)
        return std::nullopt;
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data->Data.get());
    return std::vector<Window>(items, items + data->Items);
}

std::optional<QString> ReadText(Display& display, Window window, Atom property, Atom utf8String) {
    const auto data = ReadProperty(display, window, property, AnyPropertyType);
    // Only 8-bit items count as text; any type other than the UTF-8 atom is read as Latin-1.
    if (!data || data->Format != 8)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(data->Data.get());
    const auto length = static_cast<qsizetype>(data->Items);
    if (data->Type == utf8String)
        return QString::fromUtf8(bytes, length);
    return QString::fromLatin1(bytes, length);
}

bool HasProperty(Display& display, Window window, Atom property) {
    return ReadProperty(display, window, property, AnyPropertyType).has_value();
}

std::optional<unsigned long> ReadCardinal(Display& display, Window window, Atom property) {
    const auto data = ReadProperty(display, window, property, XA_CARDINAL);
    if (!data || data->Type != XA_CARDINAL || data->Format != 32 || data->Items == 0)
        return std::nullopt;
    return *reinterpret_cast<const unsigned long*>(data->Data.get());
}

QString AccessibilityBusOfRoot(Display& display) {
    // With True, no atom is created; if none exists, no client can have set the property.
    const Atom property = XInternAtom(&display, "AT_SPI_BUS", True);
    if (property == None)
        return {};
    const Atom utf8String = XInternAtom(&display, "UTF8_STRING", False);
    return ReadText(display, DefaultRootWindow(&display), property, utf8String).value_or(QString()).trimmed();
}

} // namespace x11
