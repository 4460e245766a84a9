#include "site_page_browser.h"

#include "qt_text.h"

#include "dedecms/site/sample_site.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>

namespace zentaro {
namespace {

// The sample site's pictures are SVG with CSS colours (hsl(…)) and sizes in
// per cent, which Qt's SVG reader (SVG Tiny) does not know: it would draw
// them black and small. Other pictures pass unchanged.
QByteArray ForQtSvg(QByteArray picture) {
    if (!picture.startsWith("<svg")) return picture;
    static const QRegularExpression hsl(QStringLiteral("hsl\\((\\d+),(\\d+)%,(\\d+)%\\)"));
    QString text = QString::fromUtf8(picture);
    QRegularExpressionMatch match;
    while ((match = hsl.match(text)).hasMatch()) {
        const QColor colour = QColor::fromHslF(match.captured(1).toFloat() / 360.0f, match.captured(2).toFloat() / 100.0f,
                                               match.captured(3).toFloat() / 100.0f);
        text.replace(match.capturedStart(), match.capturedLength(), colour.name());
    }
    static const QRegularExpression box(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\""));
    if (const QRegularExpressionMatch size = box.match(text); size.hasMatch()) {
        text.replace(QStringLiteral("width=\"100%\""), QStringLiteral("width=\"%1\"").arg(size.captured(1)));
        text.replace(QStringLiteral("height=\"100%\""), QStringLiteral("height=\"%1\"").arg(size.captured(2)));
    }
    return text.toUtf8();
}

}  // namespace

QVariant SitePageBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        if (const std::optional<std::string_view> bytes = dedecms::site::SampleSitePicture(ToUtf8(name.path())))
            return QImage::fromData(ForQtSvg(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()))));
    }
    // Empty rather than nothing: for nothing, the document would read the
    // address as a local file itself.
    return QByteArray();
}

}  // namespace zentaro
