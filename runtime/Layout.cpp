/*
 * Reads one form layout from JSON into FormLayout and ElementLayout values. parseFormLayout reads
 * the form's own keys, then each "elements" entry through readElement, then appends each "timers"
 * entry through readTimer. Most keys are optional and fall back to defaults. A malformed document,
 * a missing form name, a bad colour, an unknown kind or cursor, or a rectangle without four
 * numbers throws std::runtime_error naming where it happened.
 */
#include "Layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace lindora {

bool isWindowed(ElementKind kind)
{
    // Lines, labels, images and timers are windowless.
    return kind == ElementKind::CommandButton || kind == ElementKind::TextBox
        || kind == ElementKind::ListBox || kind == ElementKind::PictureBox;
}

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    // Every parse error goes through here, so each message starts with "layout" and names the form
    // or Form.Element concerned.
    throw std::runtime_error("layout " + where + ": " + what);
}

std::string text(const QJsonObject& object, const char* key, const std::string& fallback = {})
{
    // An absent key gives the fallback. A present value that is not a string gives an empty
    // string, not the fallback.
    return object.contains(key) ? object[key].toString().toStdString() : fallback;
}

RectTwips readRect(const QJsonValue& value, const std::string& where)
{
    // A missing or non-array value reads as an empty array and fails the size check. A non-numeric
    // entry reads as 0.
    const QJsonArray array = value.toArray();
    if (array.size() != 4)
        fail(where, "a rectangle needs four numbers");
    return {float(array[0].toDouble()), float(array[1].toDouble()), float(array[2].toDouble()),
            float(array[3].toDouble())};
}

std::optional<Color> readColor(const QJsonObject& object, const char* key, const std::string& where)
{
    // An absent key gives no colour. A present value that does not parse, including a non-string
    // one, is an error.
    if (!object.contains(key))
        return std::nullopt;
    const auto color = parseColor(text(object, key));
    if (!color)
        fail(where, std::string("bad colour in ") + key);
    return color;
}

FontSpec readFont(const QJsonObject& object)
{
    FontSpec font;
    // Without a font object the FontSpec defaults stand. Inside one, a missing name or size keeps
    // its default, and bold and charset default to false and 0.
    if (!object.contains("font"))
        return font;
    const QJsonObject stored = object["font"].toObject();
    font.name = text(stored, "name", font.name);
    font.size = float(stored["size"].toDouble(font.size));
    font.bold = stored["bold"].toBool(false);
    font.charset = stored["charset"].toInt(0);
    return font;
}

CursorKind readCursor(const QJsonObject& object, const std::string& where)
{
    static const std::map<std::string, CursorKind> cursors{
        {"arrow", CursorKind::Arrow}, {"look", CursorKind::Look}, {"take", CursorKind::Take},
        {"talk", CursorKind::Talk}, {"walk", CursorKind::Walk}, {"crosshair", CursorKind::Crosshair}};
    // A missing cursor key reads as arrow; any unknown word throws.
    const auto found = cursors.find(text(object, "cursor", "arrow"));
    if (found == cursors.end())
        fail(where, "unknown cursor");
    return found->second;
}

ElementKind readKind(const QJsonObject& object, const std::string& where)
{
    static const std::map<std::string, ElementKind> kinds{
        {"Image", ElementKind::Image}, {"Label", ElementKind::Label},
        {"TextBox", ElementKind::TextBox}, {"ListBox", ElementKind::ListBox},
        {"CommandButton", ElementKind::CommandButton}, {"PictureBox", ElementKind::PictureBox},
        {"Line", ElementKind::Line}};
    // A missing kind reads as "" and throws. Timer is not accepted here; timers come only from the
    // "timers" array.
    const auto found = kinds.find(text(object, "kind"));
    if (found == kinds.end())
        fail(where, "unknown kind");
    return found->second;
}

ElementLayout readElement(const QJsonObject& object, const std::string& form)
{
    ElementLayout element;
    element.name = text(object, "name");
    const std::string where = form + "." + element.name;
    element.kind = readKind(object, where);
    // A line stores end points, and its rect is their bounding box: from (100, 200) to (40, 260)
    // gives left 40, top 200, width 60, height 60.
    if (element.kind == ElementKind::Line) {
        const QJsonArray from = object["from"].toArray();
        const QJsonArray to = object["to"].toArray();
        element.x1 = float(from[0].toDouble());
        element.y1 = float(from[1].toDouble());
        element.x2 = float(to[0].toDouble());
        element.y2 = float(to[1].toDouble());
        element.rect = {std::min(element.x1, element.x2), std::min(element.y1, element.y2),
                        std::abs(element.x2 - element.x1), std::abs(element.y2 - element.y1)};
    } else {
        element.rect = readRect(object["rect"], where);
    }
    element.visible = object["visible"].toBool(true);
    element.picture = text(object, "picture");
    element.cursor = readCursor(object, where);
    element.tag = text(object, "tag");
    element.stretch = object["stretch"].toBool(false);
    // Only the exact word "automatic" turns automatic dragging on.
    element.automaticDrag = text(object, "dragMode") == "automatic";
    element.caption = text(object, "caption");
    element.text = text(object, "text");
    element.multiLine = object["multiLine"].toBool(false);
    element.scrollBars = object["scrollBars"].toInt(0);
    element.backColor = readColor(object, "backColor", where);
    element.foreColor = readColor(object, "foreColor", where);
    element.font = readFont(object);
    element.tabIndex = object["tabIndex"].toInt(0);
    element.container = text(object, "container");
    return element;
}

ElementLayout readTimer(const QJsonObject& object)
{
    ElementLayout timer;
    timer.name = text(object, "name");
    timer.kind = ElementKind::Timer;
    // A timer is never visible and has no rectangle; an absent enabled key means it starts
    // enabled.
    timer.visible = false;
    timer.interval = object["interval"].toInt(0);
    timer.enabled = object["enabled"].toBool(true);
    return timer;
}

} // namespace

FormLayout parseFormLayout(const std::string& json)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    // The form name is not known yet, so these errors are placed at "?".
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail("?", error.errorString().toStdString());
    const QJsonObject object = document.object();

    FormLayout form;
    form.name = text(object, "form");
    if (form.name.empty())
        fail("?", "no form name");
    form.caption = text(object, "caption");
    form.client = readRect(object["client"], form.name);
    form.backColor = readColor(object, "backColor", form.name);
    form.picture = text(object, "picture");
    // Any border word other than "sizable", or none at all, gives a fixed border.
    form.border = text(object, "border", "fixed") == "sizable" ? Border::Sizable : Border::Fixed;
    form.startUpPosition = object["startUpPosition"].toInt(0);
    form.closeBox = object["closeBox"].toBool(true);
    form.cursor = readCursor(object, form.name);
    form.icon = text(object, "icon");
    form.font = readFont(object);
    for (const QJsonValue& element : object["elements"].toArray())
        form.elements.push_back(readElement(element.toObject(), form.name));
    for (const QJsonValue& timer : object["timers"].toArray())
        form.elements.push_back(readTimer(timer.toObject()));
    return form;
}

} // namespace lindora
