// The application icon: braces around a check mark, white on the red of the
// copy and clear buttons' captions. Drawn in a 256-unit square; the same
// shapes, by hand, are assets/icons/zentaro.svg, so keep the two in step.

#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pictures {

namespace {

constexpr qreal kUnits = 256;
const QColor kRed(0xd7, 0x10, 0x10);

QPainterPath leftBrace()
{
    QPainterPath path(QPointF(92, 56));
    path.cubicTo(70, 56, 66, 66, 66, 84);
    path.lineTo(66, 110);
    path.cubicTo(66, 122, 60, 128, 46, 128);
    path.cubicTo(60, 128, 66, 134, 66, 146);
    path.lineTo(66, 172);
    path.cubicTo(66, 190, 70, 200, 92, 200);
    return path;
}

QPainterPath checkMark()
{
    QPainterPath path(QPointF(102, 130));
    path.lineTo(122, 150);
    path.lineTo(156, 106);
    return path;
}

} // namespace

QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kUnits, size / kUnits);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    painter.drawRoundedRect(QRectF(16, 16, 224, 224), 44, 44);

    // Below 48 pixels a 16-unit stroke would be thinner than a pixel and turn
    // pink; keep it at least about 1.6 pixels wide.
    const qreal stroke = std::max<qreal>(16, 1.6 * kUnits / size);
    QPen pen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPainterPath left = leftBrace();
    painter.drawPath(left);
    painter.drawPath(QTransform(-1, 0, 0, 1, kUnits, 0).map(left));  // the right brace, mirrored
    pen.setWidthF(stroke * 1.25);
    painter.setPen(pen);
    painter.drawPath(checkMark());
    return image;
}

} // namespace pictures
