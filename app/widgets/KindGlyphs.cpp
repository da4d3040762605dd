#include "app/widgets/KindGlyphs.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

namespace {

void drawOk(QPainter &p)
{
    p.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
}

void drawNo(QPainter &p)
{
    p.setPen(QPen(QColor(200, 0, 0), 2.2));
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
}

void drawRetry(QPainter &p)
{
    p.setPen(QPen(QColor(0, 128, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(9.5, 0.5);
    head.lineTo(14.5, 4.0);
    head.lineTo(9.0, 6.5);
    head.closeSubpath();
    p.fillPath(head, QColor(0, 128, 0));
}

void drawClose(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.fillRect(QRectF(4, 2, 6, 12), QColor(128, 64, 0));
    p.fillRect(QRectF(8, 7.5, 1.5, 1.5), QColor(255, 215, 0));
}

} // namespace

QIcon kindGlyph(const QString &kind)
{
    static QHash<QString, QIcon> glyphs;
    if (auto it = glyphs.constFind(kind); it != glyphs.constEnd())
        return *it;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == QLatin1String("bkOK"))
        drawOk(p);
    else if (kind == QLatin1String("bkNo"))
        drawNo(p);
    else if (kind == QLatin1String("bkRetry"))
        drawRetry(p);
    else if (kind == QLatin1String("bkClose"))
        drawClose(p);
    else
        return {};
    p.end();
    return glyphs[kind] = QIcon(pixmap);
}
