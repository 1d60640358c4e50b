// Button faces: one look for every picture button. Steel-blue face with a
// bevel and an off-white caption; side bar faces carry a glyph above a small
// caption, steppers a glyph alone.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QStringList>

#include <cmath>

#include "catalogue.h"
#include "paint.h"
#include "painters.h"

namespace pm {

namespace {

// Paints the picture-button images: paintButton sizes an image by the button kind, covers it with
// the bevelled gradient face, then adds a caption, a glyph or both according to that kind. The
// face, caption and glyph helpers share one painter and the colour constants below. glyph lays out
// every shape as multiples of half its size around a centre, so one icon scales to any size it is
// given. caption shrinks its font until the text fits, and glyph clears pen and brush before it
// returns, so the caption drawn after it starts with neither.
constexpr double kPi = 3.14159265358979323846;
const QColor kFaceTop(76, 108, 150);
const QColor kFaceBottom(40, 64, 100);
const QColor kEdge(18, 30, 50);
const QColor kText(246, 242, 230);
const QColor kAmber(242, 182, 70);

// The gradient runs from top to bottom, with a middle stop blended between the two face colours.
// The bevel lines sit one pixel inside the rectangle and the edge is drawn last, so the outline
// stays unbroken on the outermost pixels.
void face(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kFaceTop);
    g.setColorAt(0.5, mix(kFaceTop, kFaceBottom, 0.55));
    g.setColorAt(1, kFaceBottom);
    p.fillRect(r, g);
    // Bevel: light top and left, dark bottom and right, then the outer edge.
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(255, 255, 255, 90));
    p.fillRect(QRectF(r.left() + 1, r.top() + 1, 1, r.height() - 2), QColor(255, 255, 255, 45));
    p.fillRect(QRectF(r.left() + 1, r.bottom() - 2, r.width() - 2, 1), QColor(0, 0, 0, 70));
    p.fillRect(QRectF(r.right() - 2, r.top() + 1, 1, r.height() - 2), QColor(0, 0, 0, 45));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixel row and column, so
    // with antialiasing the edge comes out sharp and inside the image rather than as two faint
    // half-tone lines.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Draws centred text with a soft shadow, shrinking the font until it fits.
void caption(QPainter& p, const QRectF& box, const QString& text, int pixelSize) {
    QFont font = captionFont(pixelSize);
    // The font shrinks one pixel at a time but stops at 7, so very long text overflows the box
    // rather than becoming unreadable. A 14-pixel caption that is too wide tries 13, 12 and so on,
    // down to 7 at most.
    while (pixelSize > 7 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font = captionFont(--pixelSize);
    }
    p.setFont(font);
    // The shadow is drawn first, one pixel down and right, so the caption drawn next covers all of
    // it except that offset.
    p.setPen(QColor(8, 16, 30, 170));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(kText);
    p.drawText(box, Qt::AlignCenter, text);
}

// Returns a head circle of radius r joined to a body arch whose ends lie 1.9r to each side and
// 3.2r below the head's centre, curving up to 1.4r. Uniting the two into one path means a
// translucent fill does not darken where they overlap.
QPainterPath person(QPointF head, double r) {
    QPainterPath path;
    path.addEllipse(head, r, r);
    QPainterPath body;
    body.moveTo(head.x() - r * 1.9, head.y() + r * 3.2);
    body.cubicTo(head.x() - r * 1.9, head.y() + r * 1.4, head.x() + r * 1.9, head.y() + r * 1.4, head.x() + r * 1.9, head.y() + r * 3.2);
    body.closeSubpath();
    return path.united(body);
}

// h is half of size, so glyph(..., 30) gives h = 15 and a shape reaching 0.8h from the centre
// spans 24 pixels. With no pen and a kText brush, every drawEllipse and drawRoundedRect below is
// filled and has no outline.
void glyph(QPainter& p, Glyph g, QPointF c, double size) {
    const double h = size / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kText);
    switch (g) {
        case Glyph::None:
            break;
        case Glyph::Play: {
            QPainterPath tri;
            tri.moveTo(c.x() - h * 0.7, c.y() - h * 0.8);
            tri.lineTo(c.x() + h * 0.55, c.y());
            tri.lineTo(c.x() - h * 0.7, c.y() + h * 0.8);
            tri.closeSubpath();
            p.fillPath(tri, kAmber);
            p.fillRect(QRectF(c.x() + h * 0.6, c.y() - h * 0.8, h * 0.28, h * 1.6), kAmber);
            break;
        }
        case Glyph::Disc:
            p.drawEllipse(c, h, h);
            p.setBrush(kAmber);
            p.drawEllipse(c, h * 0.4, h * 0.4);
            p.setBrush(kFaceBottom);
            p.drawEllipse(c, h * 0.1, h * 0.1);
            p.setPen(QPen(withAlpha(kFaceBottom, 110), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, h * 0.72, h * 0.72);
            break;
        case Glyph::News: {
            const QRectF page(c.x() - h * 0.85, c.y() - h * 0.8, h * 1.7, h * 1.6);
            p.drawRoundedRect(page, 2, 2);
            p.fillRect(QRectF(page.left() + 3, page.top() + 3, page.width() - 6, h * 0.38), kAmber);
            for (int i = 0; i < 3; ++i) {
                const double y = page.top() + h * 0.62 + i * h * 0.3;
                p.fillRect(QRectF(page.left() + 3, y, page.width() - 6 - (i == 2 ? h * 0.6 : 0), 1.6), kFaceBottom);
            }
            break;
        }
        case Glyph::Find:
            p.setPen(QPen(kText, h * 0.26));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c + QPointF(-h * 0.2, -h * 0.2), h * 0.55, h * 0.55);
            p.setPen(QPen(kAmber, h * 0.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(h * 0.22, h * 0.22), c + QPointF(h * 0.8, h * 0.8));
            break;
        case Glyph::Charts: {
            const double bw = h * 0.42;
            const double heights[3] = {0.7, 1.1, 1.6};
            for (int i = 0; i < 3; ++i) {
                const double x = c.x() - h * 0.85 + i * (bw + h * 0.2);
                p.fillRect(QRectF(x, c.y() + h * 0.8 - h * heights[i], bw, h * heights[i]), i == 2 ? kAmber : kText);
            }
            p.fillRect(QRectF(c.x() - h, c.y() + h * 0.85, h * 2, 1.6), kText);
            break;
        }
        case Glyph::Gear: {
            QPainterPath gear;
            gear.addEllipse(c, h * 0.68, h * 0.68);
            // Each tooth is a rectangle built around the origin, reaching from 0.95h to 0.55h
            // above it. It is moved to the centre, turned by 45 degrees times i and united with
            // the rim, so all eight stick out past the 0.68h body.
            for (int i = 0; i < 8; ++i) {
                QPainterPath tooth;
                tooth.addRect(QRectF(-h * 0.17, -h * 0.95, h * 0.34, h * 0.4));
                QTransform t;
                t.translate(c.x(), c.y());
                t.rotate(45.0 * i);
                gear = gear.united(t.map(tooth));
            }
            QPainterPath hole;
            hole.addEllipse(c, h * 0.28, h * 0.28);
            p.fillPath(gear.subtracted(hole), kText);
            p.setBrush(kAmber);
            p.drawEllipse(c, h * 0.14, h * 0.14);
            break;
        }
        case Glyph::Power:
            p.setPen(QPen(kText, h * 0.24, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt measures arc angles in sixteenths of a degree. Starting at 125 degrees and
            // sweeping 290 leaves a 70-degree gap centred on the top, and the amber line is drawn
            // down through that gap.
            p.drawArc(QRectF(c.x() - h * 0.75, c.y() - h * 0.7, h * 1.5, h * 1.5), 125 * 16, 290 * 16);
            p.setPen(QPen(kAmber, h * 0.24, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(0, -h * 0.95), c + QPointF(0, -h * 0.05));
            break;
        case Glyph::Band: {
            const double r = h * 0.3;
            QPainterPath clip;
            // The clip box reaches from 1.2h above the centre to 0.9h below it, and every figure
            // is cut to it before it is filled.
            clip.addRect(QRectF(c.x() - h * 1.3, c.y() - h * 1.2, h * 2.6, h * 2.1));
            QPainterPath side = person(c + QPointF(-h * 0.72, -h * 0.3), r * 0.85).united(person(c + QPointF(h * 0.72, -h * 0.3), r * 0.85));
            p.fillPath(side.intersected(clip), withAlpha(kText, 190));
            // The middle figure is drawn after the two side figures, so it lies on top of them.
            p.fillPath(person(c + QPointF(0, -h * 0.5), r).intersected(clip), kAmber);
            break;
        }
        case Glyph::Artist: {
            QPainterPath clip;
            clip.addRect(QRectF(c.x() - h * 1.2, c.y() - h * 1.2, h * 2.4, h * 2.1));
            p.fillPath(person(c + QPointF(-h * 0.2, -h * 0.42), h * 0.36).intersected(clip), kText);
            p.fillPath(starPath(c + QPointF(h * 0.72, -h * 0.58), h * 0.42, h * 0.18, 5, 0), kAmber);
            break;
        }
        case Glyph::Staff: {
            QPainterPath clip;
            clip.addRect(QRectF(c.x() - h * 1.2, c.y() - h * 1.2, h * 2.4, h * 2.1));
            p.fillPath(person(c + QPointF(0, -h * 0.42), h * 0.36).intersected(clip), kText);
            QPainterPath tie;
            tie.moveTo(c.x() - h * 0.12, c.y() + h * 0.12);
            tie.lineTo(c.x() + h * 0.12, c.y() + h * 0.12);
            tie.lineTo(c.x() + h * 0.18, c.y() + h * 0.7);
            tie.lineTo(c.x(), c.y() + h * 0.88);
            tie.lineTo(c.x() - h * 0.18, c.y() + h * 0.7);
            tie.closeSubpath();
            p.fillPath(tie, kAmber);
            break;
        }
        case Glyph::Cover: {
            p.setBrush(kText);
            p.drawEllipse(c + QPointF(h * 0.35, 0), h * 0.75, h * 0.75);
            p.setBrush(kAmber);
            p.drawEllipse(c + QPointF(h * 0.35, 0), h * 0.25, h * 0.25);
            p.fillRect(QRectF(c.x() - h * 0.95, c.y() - h * 0.8, h * 1.3, h * 1.6), kText);
            p.fillRect(QRectF(c.x() - h * 0.8, c.y() - h * 0.65, h * 1.0, h * 1.3), kFaceBottom);
            p.setBrush(kAmber);
            p.drawEllipse(c + QPointF(-h * 0.3, 0), h * 0.32, h * 0.32);
            break;
        }
        case Glyph::Left:
        case Glyph::Right:
        case Glyph::Up:
        case Glyph::Down: {
            // Qt's y axis points down, so 90 degrees points down and 270 points up. The vertices
            // lie 0.8h out at angle, angle + 120 and angle + 240, so the first one is the tip; for
            // Down that gives 90, 210 and 330. The whole triangle is then moved 0.1h back against
            // the direction it points.
            const double angle = g == Glyph::Right ? 0 : g == Glyph::Down ? 90 : g == Glyph::Left ? 180 : 270;
            QPainterPath tri;
            for (int i = 0; i < 3; ++i) {
                const double a = (angle + 120.0 * i) * kPi / 180.0;
                const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * h * 0.8 + QPointF(std::cos(angle * kPi / 180) * -h * 0.1, std::sin(angle * kPi / 180) * -h * 0.1);
                if (i == 0) tri.moveTo(pt); else tri.lineTo(pt);
            }
            tri.closeSubpath();
            p.fillPath(tri, kText);
            break;
        }
        case Glyph::Plus:
            p.fillRect(QRectF(c.x() - h * 0.7, c.y() - h * 0.12, h * 1.4, h * 0.24), kText);
            p.fillRect(QRectF(c.x() - h * 0.12, c.y() - h * 0.7, h * 0.24, h * 1.4), kText);
            break;
        case Glyph::Minus:
            p.fillRect(QRectF(c.x() - h * 0.7, c.y() - h * 0.12, h * 1.4, h * 0.24), kText);
            break;
    }
    // A case may leave a pen or brush set, so both are cleared here and later drawing on the same
    // painter starts with neither.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

QImage paintButton(const Button& button) {
    const ButtonSize size = buttonSize(button.kind);
    // The image is first filled with the face's bottom colour, and face then paints the whole
    // rectangle over it.
    QImage img = newImage(size.width, size.height, kFaceBottom);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, size.width, size.height);
    face(p, r);
    // The conversion uses the caption's explicit byte length, so the text does not need a
    // terminator.
    const QString text = QString::fromUtf8(button.caption.data(), static_cast<qsizetype>(button.caption.size()));
    switch (button.kind) {
        case ButtonKind::Standard:
            // The caption box is 6 pixels in from each side and 1 from the bottom.
            caption(p, r.adjusted(6, 0, -6, -1), text, 14);
            break;
        case ButtonKind::Start:
            // Start buttons get an amber bar 2 pixels high, 12 pixels in from each side and 7 from
            // the bottom, under a larger 19-pixel caption.
            p.fillRect(QRectF(12, size.height - 7, size.width - 24, 2), kAmber);
            caption(p, r.adjusted(10, 0, -10, -4), text, 19);
            break;
        case ButtonKind::Arrow:
            // Arrow buttons carry only a 16-pixel glyph and no caption.
            glyph(p, button.glyph, r.center(), 16);
            break;
        case ButtonKind::SideBar: {
            // Side bar captions are split at newlines. One line gets a 30-pixel glyph centred at y
            // 25 above an 11-pixel caption row. Any other count gets a 26-pixel glyph and only the
            // first two lines, in 12-pixel rows at y 34 and 46.
            const QStringList lines = text.split(QLatin1Char('\n'));
            if (lines.size() == 1) {
                glyph(p, button.glyph, QPointF(r.center().x(), 25), 30);
                caption(p, QRectF(2, 43, size.width - 4, 14), lines[0], 11);
            } else {
                glyph(p, button.glyph, QPointF(r.center().x(), 19), 26);
                caption(p, QRectF(2, 34, size.width - 4, 12), lines[0], 10);
                caption(p, QRectF(2, 46, size.width - 4, 12), lines[1], 10);
            }
            break;
        }
    }
    return img;
}

}  // namespace pm
