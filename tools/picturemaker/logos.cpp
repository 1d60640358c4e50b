// Record label logos: one abstract emblem each, on a plain or two-tone
// ground, sometimes with ruled marks either side. No lettering.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "catalogue.h"
#include "paint.h"
#include "painters.h"

namespace pm {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The ground and the three mark colours that every emblem draws with.
struct Inks {
    QColor bg, one, two, three;
};

// Moves c away from bg's luminance in 0.25 steps, darker on a light ground and lighter on a dark
// one, until the gap reaches 0.3. The loop stops after six steps, so the returned colour can still
// fall short of that gap.
QColor contrastTo(QColor c, const QColor& bg) {
    for (int i = 0; i < 6 && std::abs(luminance(c) - luminance(bg)) < 0.3; ++i)
        c = luminance(bg) > 0.5 ? darker(c, 0.25) : lighter(c, 0.25);
    return c;
}

// Draws an outer ring in one, an inner disc in two, and a star cut out in the ground colour. Half
// the time the star is turned by half a point's spacing (180 / points degrees).
void ringBadge(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    p.setPen(QPen(k.one, r * 0.11));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(k.two);
    p.drawEllipse(c, r * 0.74, r * 0.74);
    const int points = rng.range(4, 8);
    p.fillPath(starPath(c, r * 0.56, r * rng.uniform(0.2, 0.32), points, rng.chance(0.5) ? 0 : 180.0 / points), k.bg);
}

void vinyl(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    // The record is near-black on grounds with luminance above 0.35, and a darkened one otherwise.
    const QColor disc = luminance(k.bg) > 0.35 ? QColor(22, 22, 26) : darker(k.one, 0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // Faint grooves every 3.2 px run from just inside the rim down to 0.45 r, stopping outside the
    // label.
    for (double g = r - 4; g > r * 0.45; g -= 3.2) {
        p.setPen(QPen(QColor(255, 255, 255, 26), 0.8));
        p.drawEllipse(c, g, g);
    }
    p.setPen(QPen(QColor(255, 255, 255, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Two highlight arcs sit opposite each other, at 100 to 150 and 280 to 330 degrees, for a
    // sheen across the disc.
    p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), 100 * 16, 50 * 16);
    p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), 280 * 16, 50 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(k.two);
    p.drawEllipse(c, r * 0.38, r * 0.38);
    p.setBrush(k.three);
    const double a0 = rng.uniform(0, 360);
    // A 120 degree wedge in three, turned to a random start angle, splits the label.
    p.drawPie(QRectF(c.x() - r * 0.38, c.y() - r * 0.38, r * 0.76, r * 0.76), static_cast<int>(a0 * 16), 120 * 16);
    p.setBrush(disc);
    p.drawEllipse(c, 3.0, 3.0);
}

// Draws n rounded bars on a shared baseline at c.y() + 0.8 r, over a rule in three. The bars
// together fill 1/1.55 of the 2r width, and the gaps share the rest. Example with n = 5 and r =
// 40: each bar is about 10.3 px wide and each gap about 7.1 px.
void equaliser(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const int n = rng.range(5, 9);
    const double width = 2 * r;
    const double bar = width / (n * 1.55);
    const double gap = (width - n * bar) / (n - 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // The sine envelope peaks at the middle bar. With n = 5, r = 40 and a full random factor,
        // that bar is 1.65 r = 66 px tall.
        const double env = std::sin(kPi * (i + 0.5) / n);
        const double hgt = r * (0.35 + 1.3 * env * rng.uniform(0.55, 1.0));
        const double x = c.x() - r + i * (bar + gap);
        p.setBrush(mix(k.one, k.two, static_cast<double>(i) / (n - 1)));
        p.drawRoundedRect(QRectF(x, c.y() + r * 0.8 - hgt, bar, hgt), bar / 2, bar / 2);
    }
    p.fillRect(QRectF(c.x() - r - 4, c.y() + r * 0.8 + 4, 2 * r + 8, 3), k.three);
}

// Draws a disc or rounded square in one, crossed by two waves. The sin(πt) envelope shrinks both
// waves to the centre line at their ends. The first wave is wider and in the ground colour; the
// second is thinner, in two, and phase-shifted by 1.3.
void waveBadge(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(k.one);
    const bool round = rng.chance(0.5);
    if (round) p.drawEllipse(c, r, r); else p.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r * 0.28, r * 0.28);
    const double freq = rng.uniform(1.5, 3.0);
    for (int wave = 0; wave < 2; ++wave) {
        QPainterPath path;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            const double x = c.x() - r * 0.75 + 1.5 * r * t;
            const double amp = r * (wave == 0 ? 0.38 : 0.22) * std::sin(kPi * t);
            const double y = c.y() + amp * std::sin(2 * kPi * freq * t + wave * 1.3);
            if (i == 0) path.moveTo(x, y); else path.lineTo(x, y);
        }
        p.setPen(QPen(wave == 0 ? k.bg : k.two, r * (wave == 0 ? 0.1 : 0.07), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

// A hexagon, turned 0 or 30 degrees, with an inner outline and two ground-coloured chevrons; the
// second chevron is shifted 0.3 r upward.
void hexShield(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const double rot = rng.chance(0.5) ? 0 : 30;
    p.fillPath(regularPolygon(c, r, 6, rot), k.one);
    p.setPen(QPen(k.two, r * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawPath(regularPolygon(c, r * 0.78, 6, rot));
    QPainterPath chevron;
    chevron.moveTo(c.x() - r * 0.42, c.y() - r * 0.2);
    chevron.lineTo(c.x(), c.y() + r * 0.22);
    chevron.lineTo(c.x() + r * 0.42, c.y() - r * 0.2);
    p.setPen(QPen(k.bg, r * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    p.drawPath(chevron.translated(0, -r * 0.3));
}

// The origin sits 0.45 r below the centre. Angles π to 2π point up the screen, since image y grows
// downward. Each ray spans 0.62 r to 1.15 r and fills 70% of its wedge (0.15 to 0.85), leaving
// gaps between rays. A half disc and two bars sit under the rays.
void sunburst(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const QPointF o(c.x(), c.y() + r * 0.45);
    const int rays = rng.range(7, 11);
    for (int i = 0; i < rays; ++i) {
        const double a1 = kPi + kPi * (i + 0.15) / rays, a2 = kPi + kPi * (i + 0.85) / rays;
        QPainterPath ray;
        ray.moveTo(o + QPointF(std::cos(a1), std::sin(a1)) * r * 0.62);
        ray.lineTo(o + QPointF(std::cos(a1), std::sin(a1)) * r * 1.15);
        ray.lineTo(o + QPointF(std::cos(a2), std::sin(a2)) * r * 1.15);
        ray.lineTo(o + QPointF(std::cos(a2), std::sin(a2)) * r * 0.62);
        ray.closeSubpath();
        p.fillPath(ray, k.two);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(k.one);
    p.drawPie(QRectF(o.x() - r * 0.5, o.y() - r * 0.5, r, r), 0, 180 * 16);
    p.fillRect(QRectF(c.x() - r * 1.15, o.y() + 3, r * 2.3, r * 0.09), k.one);
    p.fillRect(QRectF(c.x() - r * 0.8, o.y() + 3 + r * 0.17, r * 1.6, r * 0.07), k.three);
}

// Draws three circles of radius 0.5 r whose centres sit 0.36 r from c at 120 degree steps. The -90
// places the first circle straight above when rot is 0. The circles are either translucent fills
// at alpha 190 or outlines.
void interlock(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const QColor inks[3] = {k.one, k.two, k.three};
    const double rr = r * 0.5;
    const double off = r * 0.36;
    const double rot = rng.uniform(0, 120);
    const bool filled = rng.chance(0.5);
    for (int i = 0; i < 3; ++i) {
        const double a = (rot + 120.0 * i - 90) * kPi / 180.0;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * off;
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(inks[i], 190));
        } else {
            p.setPen(QPen(inks[i], r * 0.1));
            p.setBrush(Qt::NoBrush);
        }
        p.drawEllipse(at, rr, rr);
    }
}

// A diamond split into halves in one and two, with a ground-coloured hole of random size and a dot
// in three.
void diamondSplit(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    QPainterPath left, right;
    left.moveTo(c.x(), c.y() - r);
    left.lineTo(c.x() - r, c.y());
    left.lineTo(c.x(), c.y() + r);
    left.closeSubpath();
    right.moveTo(c.x(), c.y() - r);
    right.lineTo(c.x() + r, c.y());
    right.lineTo(c.x(), c.y() + r);
    right.closeSubpath();
    p.fillPath(left, k.one);
    p.fillPath(right, k.two);
    p.setPen(Qt::NoPen);
    p.setBrush(k.bg);
    const double hole = r * rng.uniform(0.22, 0.34);
    p.drawEllipse(c, hole, hole);
    p.setBrush(k.three);
    p.drawEllipse(c, hole * 0.45, hole * 0.45);
}

// A ring in two around a star in one, whose inner radius is random, and a ground-coloured dot at
// the centre.
void starEmblem(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const int points = rng.range(5, 9);
    p.setPen(QPen(k.two, r * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.fillPath(starPath(c, r * 0.86, r * rng.uniform(0.38, 0.55), points, 0), k.one);
    p.setPen(Qt::NoPen);
    p.setBrush(k.bg);
    p.drawEllipse(c, r * 0.2, r * 0.2);
}

void playEmblem(QPainter& p, Rng&, const Inks& k, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(k.one);
    p.drawEllipse(c, r, r);
    // The triangle's x extent, -0.28 r to +0.48 r, puts its centroid at about -0.027 r, so it
    // looks centred in the disc.
    QPainterPath tri;
    tri.moveTo(c.x() - r * 0.28, c.y() - r * 0.42);
    tri.lineTo(c.x() + r * 0.48, c.y());
    tri.lineTo(c.x() - r * 0.28, c.y() + r * 0.42);
    tri.closeSubpath();
    p.fillPath(tri, k.bg);
    p.setPen(QPen(k.two, r * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 1.14, r * 1.14);
}

// The wing outline ends where it began. The left tip is raised only 0.7 of the random lift, so the
// gull is tilted.
void birdEmblem(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    p.setPen(QPen(k.two, r * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // A gull in flight: two swept wings meeting low in the middle.
    const double lift = rng.uniform(0.4, 0.6);
    QPainterPath wing;
    wing.moveTo(c.x() - r * 0.78, c.y() - r * lift * 0.7);
    wing.quadTo(c.x() - r * 0.36, c.y() - r * 0.42, c.x(), c.y() - r * 0.02);
    wing.quadTo(c.x() + r * 0.36, c.y() - r * 0.5, c.x() + r * 0.8, c.y() - r * lift);
    wing.quadTo(c.x() + r * 0.42, c.y() + r * 0.08, c.x(), c.y() + r * 0.42);
    wing.quadTo(c.x() - r * 0.42, c.y() + r * 0.08, c.x() - r * 0.78, c.y() - r * lift * 0.7);
    wing.closeSubpath();
    p.fillPath(wing, k.one);
}

// Lays an n by n grid of dots across a 2r square, with each dot's radius 0.34 of a cell. With n =
// 3 and r = 40, cells are about 26.7 px and dots about 9.1 px. Each dot has a 60% chance of a
// solid fill (two where (x + y) % 3 is 0, one otherwise); the rest are outlined in three.
void dotGrid(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const int n = rng.range(3, 4);
    const double step = 2 * r / n;
    const double dot = step * 0.34;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QPointF at(c.x() - r + step * (x + 0.5), c.y() - r + step * (y + 0.5));
            if (rng.chance(0.6)) {
                p.setPen(Qt::NoPen);
                p.setBrush((x + y) % 3 == 0 ? k.two : k.one);
            } else {
                p.setPen(QPen(k.three, dot * 0.3));
                p.setBrush(Qt::NoBrush);
            }
            p.drawEllipse(at, dot, dot);
        }
    }
}

// Fills a disc with a gradient from two to one, then cuts ground-coloured stripes from near the
// centre down to the bottom. The gap stays at 0.12 r while each stripe grows 1.45 times thicker.
// At r = 40 the stripes are about 1.6, 2.3 and 3.4 px.
void stripedCircle(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    p.setClipPath(disc);
    QLinearGradient g(c.x(), c.y() - r, c.x(), c.y() + r);
    g.setColorAt(0, k.two);
    g.setColorAt(1, k.one);
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), g);
    double y = c.y() + r * rng.uniform(-0.1, 0.15);
    double band = r * 0.04;
    while (y < c.y() + r) {
        p.fillRect(QRectF(c.x() - r, y, 2 * r, band), k.bg);
        y += band + r * 0.12;
        band *= 1.45;
    }
    p.restore();
}

// Four tiles of side r make a 2r square. Each tile holds a quarter disc pivoting on a random
// corner, or with 25% chance an inset square. Bit 1 of corner picks the right side and bit 2 the
// bottom. The clip keeps the disc inside its tile.
void quarters(QPainter& p, Rng& rng, const Inks& k, QPointF c, double r) {
    const QColor inks[3] = {k.one, k.two, k.three};
    const double t = r;  // tile size
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const QRectF tile(c.x() - r + (i % 2) * t, c.y() - r + (i / 2) * t, t, t);
        const int corner = rng.range(0, 3);
        const QPointF pivot(corner % 2 ? tile.right() : tile.left(), corner / 2 ? tile.bottom() : tile.top());
        p.save();
        p.setClipRect(tile);
        p.setBrush(inks[(i + corner) % 3]);
        if (rng.chance(0.25)) p.drawRect(tile.adjusted(t * 0.15, t * 0.15, -t * 0.15, -t * 0.15));
        else p.drawEllipse(pivot, t, t);
        p.restore();
    }
}

using Emblem = void (*)(QPainter&, Rng&, const Inks&, QPointF, double);
// paintLogo picks an emblem by index into these fourteen entries.
const Emblem kEmblems[] = {ringBadge, vinyl,      equaliser,   waveBadge,     hexShield, sunburst, interlock,
                           diamondSplit, starEmblem, playEmblem, birdEmblem, dotGrid, stripedCircle, quarters};

}  // namespace

// All choices come from one generator seeded for n, so the order of the rng calls below decides
// what each one receives.
QImage paintLogo(int n) {
    Rng rng(seedFor("logo", n));
    const int w = kLogos.width, h = kLogos.height;
    const Palette pal = makePalette(rng);
    Inks k;
    // Below 0.5 the ground is light: near-white or a lightened palette ground. Otherwise it is
    // dark. Rolls of 0.8 and above also add the two-tone band, so that band only ever appears on
    // dark grounds.
    const double groundRoll = rng.real();
    if (groundRoll < 0.5) k.bg = rng.chance(0.5) ? QColor(250, 250, 248) : lighter(pal.bg, 0.4);
    else k.bg = pal.darkBackground ? pal.bg : darker(pal.a, 0.55);
    QImage img = newImage(w, h, k.bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (groundRoll >= 0.8) {  // two-tone ground
        p.fillRect(QRectF(0, h * rng.uniform(0.55, 0.75), w, h), darker(k.bg, 0.25));
    }
    // Ink contrast is measured against k.bg only, not against the darker lower band.
    k.one = contrastTo(pal.a, k.bg);
    k.two = contrastTo(pal.b, k.bg);
    k.three = contrastTo(pal.c, k.bg);
    if (rng.chance(0.3)) k.two = k.one;  // some marks are single-colour

    // 0 draws no extra marks, 1 ruled marks and 2 an inset frame. With rules the emblem shrinks to
    // radius 34 to leave them room.
    const int marks = rng.range(0, 3);
    double r = 40;
    if (marks == 1) r = 34;
    const QPointF c(w / 2.0, h / 2.0);
    // 5 and 14 share no factor, so any fourteen consecutive n use each emblem once. For example, n
    // = 1 gives index 5 (sunburst), n = 2 gives 10 (birdEmblem) and n = 3 gives 1 (vinyl).
    kEmblems[(n * 5) % 14](p, rng, k, c, r);  // every emblem turns up in turn

    switch (marks) {
        case 1: {  // rules either side
            p.setPen(Qt::NoPen);
            for (int side : {-1, 1}) {
                const double x0 = c.x() + side * (r + 10);
                // Each rule runs from 10 px outside the emblem to 10 px inside the image edge. At
                // w = 160 and r = 34 that is 44 to 70 px from the centre, with a dot in three at
                // the outer end.
                const double x1 = c.x() + side * (w / 2.0 - 10);
                p.fillRect(QRectF(std::min(x0, x1), c.y() - 1.5, std::abs(x1 - x0), 3), k.one);
                p.setBrush(k.three);
                p.drawEllipse(QPointF(x1, c.y()), 3.5, 3.5);
            }
            break;
        }
        case 2: {  // inset frame
            p.setPen(QPen(withAlpha(k.one, 160), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(6.5, 6.5, w - 13, h - 13));
            break;
        }
        default:
            break;
    }
    return img;
}

// Draws a fixed placeholder with no randomness: a dashed circle raised 10 px and a "No Logo"
// caption in a 20 px band starting 36 px above the bottom.
QImage paintLogoNone() {
    const int w = kLogos.width, h = kLogos.height;
    QImage img = newImage(w, h, QColor(236, 237, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(178, 182, 192), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w / 2.0, h / 2.0 - 10), 28, 28);
    p.setFont(captionFont(12));
    p.setPen(QColor(140, 145, 156));
    p.drawText(QRectF(0, h - 36, w, 20), Qt::AlignCenter, QStringLiteral("No Logo"));
    return img;
}

}  // namespace pm
