// The two full work-area pictures: the studio's splash screen and the
// game's start screen.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "catalogue.h"
#include "paint.h"
#include "painters.h"

namespace pm {

namespace {

// Paints the splash and start screens at kScreenWidth × kScreenHeight. paintSplash uses no random
// numbers. paintStart seeds its own generator with seedFor("start", 1), so its stars, beams and
// crowd come out the same on every run, and a change in the order of draws shifts all later ones.
// Both screens use spacedText for centred, letter-spaced captions and captionFont for type, and
// the splash adds the vector studio mark.
constexpr double kPi = 3.14159265358979323846;
const QColor kIvory(246, 242, 230);
const QColor kAmber(242, 182, 70);

// Passes the explicit length, since a string_view need not end in a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Text with extra space between the letters, centred on x.
void spacedText(QPainter& p, const QString& text, QPointF centreBaseline, const QFont& font, double spacing, const QColor& colour) {
    QFont f = font;
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(f);
    // One spacing is taken off the measured advance, treating the space after the last letter as
    // outside the visible width, and the text is then centred on x.
    const double width = QFontMetricsF(f).horizontalAdvance(text) - spacing;
    p.setPen(colour);
    p.drawText(QPointF(centreBaseline.x() - width / 2, centreBaseline.y()), text);
}

// The studio's mark: a quill feather over moorland hills inside a ring.
void studioMark(QPainter& p, QPointF c, double r) {
    // Turns antialiasing on for the caller's painter and leaves it on.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(44, 66, 104));
    g.setColorAt(1, QColor(18, 28, 48));
    p.fillPath(disc, g);
    p.save();
    p.setClipPath(disc);
    const QColor hills[3] = {QColor(58, 92, 120), QColor(42, 72, 98), QColor(30, 52, 74)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath hill;
        // The three hills have their bases at 0.25r, 0.45r and 0.65r below the centre (23, 41 and
        // 60 px for r = 92). Each is darker than the one behind it, and the clip keeps them inside
        // the disc.
        const double base = c.y() + r * (0.25 + 0.2 * i);
        hill.moveTo(c.x() - r, c.y() + r);
        hill.lineTo(c.x() - r, base);
        hill.cubicTo(c.x() - r * 0.4, base - r * (0.35 - 0.08 * i), c.x() + r * 0.1 * (i - 1), base + r * 0.1,
                     c.x() + r, base - r * 0.15 * (2 - i));
        hill.lineTo(c.x() + r, c.y() + r);
        hill.closeSubpath();
        p.fillPath(hill, hills[i]);
    }
    p.restore();
    // Quill: a leaf-shaped vane along a diagonal spine.
    p.save();
    p.translate(c);
    // A negative angle turns the quill anticlockwise on screen, because y grows downward.
    p.rotate(-38);
    QPainterPath vane;
    vane.moveTo(0, -r * 0.82);
    vane.cubicTo(r * 0.34, -r * 0.5, r * 0.3, r * 0.2, r * 0.04, r * 0.5);
    vane.lineTo(-r * 0.04, r * 0.5);
    vane.cubicTo(-r * 0.22, r * 0.1, -r * 0.3, -r * 0.45, 0, -r * 0.82);
    vane.closeSubpath();
    p.fillPath(vane, kIvory);
    p.setPen(QPen(QColor(150, 120, 60), r * 0.025));
    // Five pairs of short barb lines slant up from the spine on either side.
    for (int i = 1; i < 6; ++i) {
        const double y = -r * 0.7 + i * r * 0.2;
        p.drawLine(QPointF(0, y), QPointF(r * 0.2, y - r * 0.12));
        p.drawLine(QPointF(0, y + r * 0.05), QPointF(-r * 0.16, y - r * 0.06));
    }
    p.setPen(QPen(kAmber, r * 0.05, Qt::SolidLine, Qt::RoundCap));
    // The spine is drawn after the vane and barbs, and the ring after everything, so each lies on
    // top.
    p.drawLine(QPointF(0, -r * 0.75), QPointF(0, r * 0.82));
    p.restore();
    p.setPen(QPen(kAmber, r * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

}  // namespace

QImage paintSplash() {
    const int w = kScreenWidth, h = kScreenHeight;
    QImage img = newImage(w, h, QColor(12, 18, 32));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The glow is centred a little above the middle, near the mark at y 205.
    QRadialGradient glow(QPointF(w / 2.0, h * 0.42), w * 0.7);
    glow.setColorAt(0, QColor(34, 50, 82));
    glow.setColorAt(1, QColor(8, 12, 22));
    p.fillRect(img.rect(), glow);
    studioMark(p, QPointF(w / 2.0, 205), 92);
    spacedText(p, qs(kStudioName).toUpper(), QPointF(w / 2.0, 374), captionFont(46), 10, kIvory);
    const QFont small = captionFont(17);
    spacedText(p, qs(kStudioSuffix).toUpper(), QPointF(w / 2.0, 412), small, 8, kAmber);
    // half is half the suffix's width measured without letter spacing, plus 60. The two 70-px
    // rules sit at y 405, beyond that distance on each side.
    const double half = QFontMetricsF(small).horizontalAdvance(qs(kStudioSuffix).toUpper()) / 2 + 60;
    p.fillRect(QRectF(w / 2.0 - half - 70, 405, 70, 1.5), withAlpha(kAmber, 180));
    p.fillRect(QRectF(w / 2.0 + half, 405, 70, 1.5), withAlpha(kAmber, 180));
    p.setFont(captionFont(12, false));
    p.setPen(QColor(150, 160, 180));
    p.drawText(QRectF(0, h - 48, w, 20), Qt::AlignCenter, QStringLiteral("presents"));
    return img;
}

QImage paintStart() {
    const int w = kScreenWidth, h = kScreenHeight;
    Rng rng(seedFor("start", 1));
    QImage img = newImage(w, h, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Evening sky over a festival stage.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(14, 14, 40));
    sky.setColorAt(0.45, QColor(64, 30, 92));
    sky.setColorAt(0.78, QColor(196, 72, 96));
    sky.setColorAt(1, QColor(246, 160, 80));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    // 120 stars are placed in the top 45% of the sky, with random size and alpha.
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor(255, 255, 255, rng.range(40, 200)));
        const double r = rng.uniform(0.3, 1.3);
        p.drawEllipse(QPointF(rng.uniform(0, w), rng.uniform(0, h * 0.45)), r, r);
    }
    // Light beams from the rig.
    for (int i = 0; i < 6; ++i) {
        // Six lamps are evenly spaced from x 40 to w − 40. The first three lean right and the last
        // three lean left, with odd lamps warm and even lamps cool.
        const double x = 40 + i * (w - 80) / 5.0;
        const double bx = x + (i < 3 ? 1 : -1) * rng.uniform(80, 200);
        QPainterPath beam;
        beam.moveTo(x - 4, 0);
        beam.lineTo(x + 4, 0);
        beam.lineTo(bx + 60, h);
        beam.lineTo(bx - 60, h);
        beam.closeSubpath();
        QLinearGradient bg(x, 0, bx, h);
        const QColor c = i % 2 ? QColor(255, 214, 150) : QColor(170, 200, 255);
        bg.setColorAt(0, withAlpha(c, 90));
        bg.setColorAt(1, withAlpha(c, 0));
        p.fillPath(beam, bg);
        p.setBrush(withAlpha(c, 230));
        p.drawEllipse(QPointF(x, 2), 7, 5);
    }
    // A great disc behind the title.
    const QPointF dc(w / 2.0, 150);
    QPainterPath disc;
    disc.addEllipse(dc, 190, 190);
    p.fillPath(disc, QColor(10, 10, 18, 150));
    p.setBrush(Qt::NoBrush);
    // Faint rings step from radius 186 down to 71 in 5-px steps, 24 in all, inside the 190-px
    // disc.
    for (double r = 186; r > 70; r -= 5) {
        p.setPen(QPen(QColor(255, 255, 255, 14), 1));
        p.drawEllipse(dc, r, r);
    }
    p.setPen(QPen(QColor(255, 255, 255, 40), 4, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree. The two 40° arcs start at 105° and 285°, opposite
    // each other.
    p.drawArc(QRectF(dc.x() - 160, dc.y() - 160, 320, 320), 105 * 16, 40 * 16);
    p.drawArc(QRectF(dc.x() - 160, dc.y() - 160, 320, 320), 285 * 16, 40 * 16);
    p.setPen(Qt::NoPen);
    // Title.
    QFont title = captionFont(84);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(title);
    const QString text = qs(kGameTitle);
    const QRectF titleBox(0, 70, w, 110);
    p.setPen(QColor(0, 0, 0, 140));
    // The dark copy is drawn first, offset 3 and 4 px, as a drop shadow beneath the gradient
    // title. The gradient spans the box inset by 20 px top and bottom.
    p.drawText(titleBox.translated(3, 4), Qt::AlignCenter, text);
    QLinearGradient ink(0, titleBox.top() + 20, 0, titleBox.bottom() - 20);
    ink.setColorAt(0, QColor(255, 236, 170));
    ink.setColorAt(1, kAmber);
    p.setPen(QPen(QBrush(ink), 1));
    p.drawText(titleBox, Qt::AlignCenter, text);
    spacedText(p, QStringLiteral("A RECORD LABEL MANAGEMENT GAME"), QPointF(w / 2.0, 206), captionFont(14), 4, kIvory);
    // Panel for the three start buttons (200 x 48 at left 250, tops 310, 370, 430).
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(QColor(12, 12, 30, 150));
    // Half-pixel coordinates put the 1-px border on pixel centres. The panel spans x 230.5–470.5
    // and y 292.5–488.5, around the buttons' 250–450 and 310–478.
    p.drawRoundedRect(QRectF(230.5, 292.5, 240, 196), 10, 10);
    // The crowd.
    p.setPen(Qt::NoPen);
    const QColor crowd(14, 8, 20);
    p.setBrush(crowd);
    // Each person is a head plus a rounded 3.2r-wide body that runs past the bottom. About one in
    // five raises an arm, drawn with a round-capped pen that is then cleared so the next heads
    // have no outline.
    for (double x = -10; x < w + 20; x += rng.uniform(14, 22)) {
        const double y = h - rng.uniform(14, 34);
        const double r = rng.uniform(10, 14);
        p.drawEllipse(QPointF(x, y), r, r * 1.1);
        p.drawRoundedRect(QRectF(x - r * 1.6, y + r * 0.8, r * 3.2, 60), r, r);
        if (rng.chance(0.22)) {
            const double lean = rng.uniform(-10, 10);
            QPainterPath arm;
            arm.moveTo(x + r * 0.6, y + r);
            arm.lineTo(x + r * 0.6 + lean, y - rng.uniform(40, 62));
            p.setPen(QPen(crowd, 6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(arm);
            p.setPen(Qt::NoPen);
        }
    }
    vignette(p, QRectF(0, 0, w, h), 110);
    return img;
}

}  // namespace pm
