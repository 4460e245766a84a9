// Tooltips that show their text exactly as plain text.
#pragma once

#include "qt_text.h"

#include <QTextDocument>
#include <QWidget>

#include <string_view>

namespace zentaro {

// Longer lines than this are wrapped: a plain-text tooltip never wraps and
// would run off the screen.
inline constexpr qsizetype kLongestToolTipLine = 80;

// Qt shows a tooltip as rich text when its first line looks like markup
// (`<li>…`), and then swallows the tags; a plain-text tooltip never wraps.
// Such a text is given as HTML that shows it character for character; any
// other text stays as it is.
inline QString PlainTextToolTip(const QString& text) {
    bool longLine = false;
    for (QStringView line : QStringView(text).split(u'\n'))
        longLine = longLine || line.size() > kLongestToolTipLine;
    if (!longLine && !Qt::mightBeRichText(text)) return text;
    QString html = text.toHtmlEscaped();
    html.replace(u'\n', QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + html + QStringLiteral("</p>");
}

inline void SetPlainTextToolTip(QWidget* widget, std::string_view text) {
    widget->setToolTip(PlainTextToolTip(ToQString(text)));
}

}  // namespace zentaro
