#include "gui/widgets/icons.h"

#include "gui/widgets/grid_editing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velor {

namespace {
bool darkIcons = false;

// A dark outline that would vanish on a dark tool bar is drawn as light with a dark palette, in its hue.
QColor Outline(const QColor &onLight) {
    return darkIcons
               ? QColor::fromHslF(onLight.hslHueF(), onLight.hslSaturationF(), 1.0f - onLight.lightnessF())
               : onLight;
}

// Icons are drawn, so the program needs no image files and scales them cleanly.
QPixmap Canvas() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Page(QPainter &p, const QColor &fill) {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(19, 3);
    path.lineTo(25, 9);
    path.lineTo(25, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setBrush(fill);
    p.setPen(QPen(Outline(QColor(70, 80, 95)), 1.5));
    p.drawPath(path);
    p.drawLine(QPointF(19, 3), QPointF(19, 9));
    p.drawLine(QPointF(19, 9), QPointF(25, 9));
}

void Radio(QPainter &p) {
    p.setPen(QPen(Outline(QColor(40, 45, 55)), 1.5));
    p.setBrush(QColor(60, 70, 85));
    p.drawRoundedRect(QRectF(4, 9, 12, 20), 2, 2);
    p.drawLine(QPointF(7, 9), QPointF(7, 2));
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(QRectF(6, 12, 8, 5));
}

void Arrow(QPainter &p, bool toRadio) {
    p.setPen(Qt::NoPen);
    p.setBrush(toRadio ? QColor(205, 90, 40) : QColor(40, 130, 200));
    QPainterPath path;
    if (toRadio) { // from the computer (right) to the radio (left)
        path.moveTo(17, 19);
        path.lineTo(23, 13);
        path.lineTo(23, 17);
        path.lineTo(30, 17);
        path.lineTo(30, 21);
        path.lineTo(23, 21);
        path.lineTo(23, 25);
    } else {
        path.moveTo(30, 19);
        path.lineTo(24, 13);
        path.lineTo(24, 17);
        path.lineTo(17, 17);
        path.lineTo(17, 21);
        path.lineTo(24, 21);
        path.lineTo(24, 25);
    }
    path.closeSubpath();
    p.drawPath(path);
}
} // namespace

QIcon CommandIcon(const QString &name) {
    darkIcons = IsDarkPalette(QGuiApplication::palette());
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("new")) {
        Page(p, Qt::white);
        p.setPen(QPen(QColor(230, 170, 20), 2));
        p.drawLine(QPointF(22, 20), QPointF(22, 28));
        p.drawLine(QPointF(18, 24), QPointF(26, 24));
    } else if (name == QLatin1String("open")) {
        p.setPen(QPen(Outline(QColor(150, 110, 20)), 1.5));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(3, 9, 24, 18));
        p.setBrush(QColor(250, 220, 120));
        QPainterPath lid;
        lid.moveTo(3, 27);
        lid.lineTo(8, 14);
        lid.lineTo(30, 14);
        lid.lineTo(27, 27);
        lid.closeSubpath();
        p.drawPath(lid);
    } else if (name == QLatin1String("save")) {
        p.setPen(QPen(Outline(QColor(30, 60, 110)), 1.5));
        p.setBrush(QColor(60, 110, 190));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(200, 210, 225));
        p.drawRect(QRectF(8, 18, 16, 10));
    } else if (name == QLatin1String("print")) {
        p.setPen(QPen(Outline(QColor(60, 60, 60)), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 155, 165));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 20, 14, 9));
    } else if (name == QLatin1String("read") || name == QLatin1String("write")) {
        Radio(p);
        Arrow(p, name == QLatin1String("write"));
    } else if (name == QLatin1String("channels")) {
        p.setPen(QPen(Outline(QColor(70, 80, 95)), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 5, 26, 22));
        p.setBrush(QColor(90, 140, 200));
        p.drawRect(QRectF(3, 5, 26, 5));
        for (int y = 15; y < 27; y += 5)
            p.drawLine(QPointF(3, y), QPointF(29, y));
        p.drawLine(QPointF(11, 5), QPointF(11, 27));
    } else if (name == QLatin1String("vfo")) {
        p.setPen(QPen(Outline(QColor(40, 45, 55)), 1.5));
        p.setBrush(QColor(220, 225, 235));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setBrush(QColor(60, 70, 85));
        p.drawEllipse(QRectF(10, 10, 12, 12));
        p.setPen(QPen(Outline(QColor(230, 120, 30)), 2.5));
        p.drawLine(QPointF(16, 16), QPointF(16, 5));
    } else if (name == QLatin1String("options")) {
        p.setPen(QPen(Outline(QColor(60, 70, 85)), 1.5));
        for (int i = 0; i < 3; ++i) {
            const double y = 8 + i * 8;
            p.drawLine(QPointF(4, y), QPointF(28, y));
            p.setBrush(QColor(90, 150, 90));
            p.drawEllipse(QPointF(8 + i * 8, y), 3.5, 3.5);
        }
    } else if (name == QLatin1String("dtmf")) {
        p.setPen(QPen(Outline(QColor(60, 70, 85)), 1));
        p.setBrush(QColor(200, 205, 215));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRoundedRect(QRectF(5 + c * 8, 2 + r * 7.5, 6, 6), 1.5, 1.5);
    } else if (name == QLatin1String("port")) {
        p.setPen(QPen(Outline(QColor(40, 45, 55)), 1.5));
        p.setBrush(QColor(90, 95, 105));
        QPainterPath plug;
        plug.moveTo(4, 10);
        plug.lineTo(28, 10);
        plug.lineTo(25, 22);
        plug.lineTo(7, 22);
        plug.closeSubpath();
        p.drawPath(plug);
        p.setBrush(QColor(230, 200, 80));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(8 + i * 4, 14), 1.2, 1.2);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(10 + i * 4, 18), 1.2, 1.2);
    } else if (name == QLatin1String("about") || name == QLatin1String("radio")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
        if (name == QLatin1String("about")) {
            p.drawPoint(QPointF(16, 10));
            p.drawLine(QPointF(16, 15), QPointF(16, 24));
        } else {
            p.drawLine(QPointF(10, 20), QPointF(22, 12));
        }
    } else {
        return QIcon();
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace velor
