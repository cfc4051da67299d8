#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <string>

class QPainter;

namespace lindora::qt {

// How the captions of labels and buttons are laid out: the windows paint them
// with these, and the tests check with the same that every caption fits.

// A label's caption, drawn from the label's top left and wrapped at word
// boundaries to its width, in the painter's font and pen.
void drawLabelCaption(QPainter& painter, const QRect& label, const QString& caption);

// The room the label's caption takes when drawn so: it shows whole only when
// this lies within the label.
QRect labelCaptionBounds(const QFont& font, const QRect& label, const QString& caption);

// The blank kept at either side of a button's caption.
inline constexpr int buttonSideMarginPixels = 6;

// A button's caption, broken at its blanks into lines no wider than the
// button less its side margins when it does not fit on one line, as the
// igloo's "Return to cold" button, which is two lines high, expects.
QString buttonCaption(const QFont& font, int buttonWidth, const std::string& caption);

} // namespace lindora::qt
