/*
 * Lays out label and button captions with Qt font metrics. Drawing a label caption and measuring
 * it share one set of flags, so the measured rectangle matches what is painted. A button caption
 * is returned unchanged when it fits, and otherwise wrapped greedily at spaces.
 */
#include "Captions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace lindora::qt {

namespace {

// Shared by drawing and measuring; if the two used different flags, the bounds could disagree with
// the painted text.
constexpr int labelCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

void drawLabelCaption(QPainter& painter, const QRect& label, const QString& caption)
{
    painter.drawText(label, labelCaptionFlags, caption);
}

QRect labelCaptionBounds(const QFont& font, const QRect& label, const QString& caption)
{
    return QFontMetrics(font).boundingRect(label, labelCaptionFlags, caption);
}

QString buttonCaption(const QFont& font, int buttonWidth, const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    const QFontMetrics metrics(font);
    // With a 100 pixel button and 6 pixel margins, the text gets 100 - 2 * 6 = 88 pixels.
    const int width = buttonWidth - 2 * buttonSideMarginPixels;
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QStringList lines;
    QString line;
    // Greedy wrap: a word joins the current line while the result stays within width. A word wider
    // than the width still gets a line of its own, because an empty line always accepts it.
    // Consecutive blanks yield empty words.
    for (const QString& word : text.split(' ')) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join('\n');
}

} // namespace lindora::qt
