/*
 * Turns a Qt key event into the numbers the game's key handlers take: a virtual-key code, a
 * single-byte character code, a 1/2/4 shift mask, and an identity that pairs a key's press with
 * its release. Each function reads only the event it is given; the lookup tables are its only
 * state.
 */
#include "KeyCodes.h"

#include <map>

namespace lindora::qt {

int keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt uses the same numbers here
    // F1 to F24 map onto a run starting at 112, so F3 gives 112 + 2 = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // Return and Enter both give 13; any key missing from this table gives 0.
    static const std::map<int, int> codes{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},    {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},   {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},   {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
    };
    const auto found = codes.find(key);
    return found == codes.end() ? 0 : found->second;
}

std::optional<int> characterCodeOf(const QKeyEvent& event)
{
    constexpr char16_t del = 0x7F;
    const QString text = event.text();
    // Text that starts with DEL counts as no character, so the Delete key gives none, like an
    // arrow or Shift.
    if (text.isEmpty() || text.at(0).unicode() == del)
        return std::nullopt;
    // Only the first UTF-16 unit counts. A character outside the Basic Multilingual Plane starts
    // with a surrogate, which the table lacks, so it gives '?'.
    const char16_t character = text.at(0).unicode();
    // Below 0x80 the code page and Unicode agree, so 'A' gives 65 unchanged.
    if (character < 0x80)
        return character;
    // Code page 1250 from 0x80 up; 0 where it has no character.
    static constexpr char16_t upperHalf[128] = {
        0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160,
        0x2039, 0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0,
        0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB,
        0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6,
        0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1,
        0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A,
        0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
        0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2,
        0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED,
        0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159,
        0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
    };
    constexpr int questionMark = '?';
    // The entry at index i gives 0x80 + i, so index 0 gives 128. The zero entries never match,
    // because every character below 0x80 has already returned.
    for (int index = 0; index < 128; ++index) {
        if (upperHalf[index] == character)
            return 0x80 + index;
    }
    return questionMark;
}

int shiftStateOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The bits add up, so Ctrl+Shift gives 1 | 2 = 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

std::int64_t keyIdentity(const QKeyEvent& event)
{
    // A scan code of 0 means the platform gave none. The key value is then negated so it stays
    // apart from the positive scan codes.
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    return -std::int64_t(event.key());
}

} // namespace lindora::qt
