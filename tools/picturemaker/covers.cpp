// Disc covers: square generative artwork in a dozen styles, finished with a
// light grain. No lettering.
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "paint.h"
#include "painters.h"

namespace pm {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Fills r with a two-stop gradient from a to b, running top to bottom by default or left to right
// when vertical is false.
void gradientFill(QPainter& p, const QRectF& r, const QColor& a, const QColor& b, bool vertical = true) {
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(r, g);
}

// Stacks filled discs on one random centre, so the picture shows rings of alternating ink; the
// centre stays in the middle half, so the outer rings run past the edges and are cut off by the
// image bounds. Example with s = 200, rings = 7 and step = 20: the outermost disc has radius 140
// in inks[3] (pal.bg2), the next radius 120 in inks[2], and so on.
void concentric(QPainter& p, Rng& rng, const Palette& pal, double s) {
    p.fillRect(QRectF(0, 0, s, s), pal.bg);
    const QPointF c(s * rng.uniform(0.25, 0.75), s * rng.uniform(0.25, 0.75));
    const QColor inks[4] = {pal.a, pal.b, pal.c, pal.bg2};
    const int rings = rng.range(6, 11);
    const double step = s * rng.uniform(0.09, 0.14);
    p.setPen(Qt::NoPen);
    // Counting down matters: each smaller disc must be painted over the larger one, or the largest
    // would cover them all.
    for (int i = rings; i > 0; --i) {
        p.setBrush(inks[i % 4]);
        p.drawEllipse(c, step * i, step * i);
    }
}

// Draws a three-stop sky, a pale sun, then several hill layers, each lower and darker than the
// last. With s = 200, layer 0's ridge centres near y = 110 and layer 2's near y = 154. Later
// layers are painted over earlier ones, so they read as nearer.
void horizon(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const double hue = rng.uniform(0, 360);
    QLinearGradient sky(0, 0, 0, s);
    sky.setColorAt(0, hsv(hue, 0.5, 0.25));
    sky.setColorAt(0.55, hsv(hue + 40, 0.55, 0.85));
    sky.setColorAt(1, hsv(hue + 60, 0.4, 0.95));
    p.fillRect(QRectF(0, 0, s, s), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(pal.c, 0.3));
    p.drawEllipse(QPointF(s * rng.uniform(0.3, 0.7), s * rng.uniform(0.35, 0.5)), s * 0.16, s * 0.16);
    const int layers = rng.range(3, 5);
    for (int l = 0; l < layers; ++l) {
        const double base = s * (0.55 + 0.11 * l);
        const double amp = s * rng.uniform(0.04, 0.1);
        const double f1 = rng.uniform(1, 3), f2 = rng.uniform(3, 7), ph = rng.uniform(0, 6);
        QPainterPath hill;
        // The hill outline starts at the bottom-left corner and ends at the bottom-right, so
        // closing the path fills everything below the ridge.
        hill.moveTo(0, s);
        for (int i = 0; i <= 50; ++i) {
            const double x = s * i / 50.0;
            const double t = x / s;
            // The ridge is one slow sine plus a faster one at 0.4 weight for detail. Image y grows
            // downward, so subtracting the sum raises the ridge where the sines are positive.
            hill.lineTo(x, base - amp * (std::sin(2 * kPi * f1 * t + ph) + 0.4 * std::sin(2 * kPi * f2 * t + ph * 2)));
        }
        hill.lineTo(s, s);
        hill.closeSubpath();
        p.fillPath(hill, hsv(hue + 200, 0.45, 0.5 - 0.1 * l));
    }
}

// Splits the square into an n by n grid of tiles of side s / n. Tiles where x + y is odd get
// pal.bg as their ground, the rest a random ink. Each tile then gets one clipped shape.
void tiles(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const int n = rng.range(3, 5);
    const double t = s / n;
    const QColor inks[4] = {pal.a, pal.b, pal.c, pal.bg2};
    p.setPen(Qt::NoPen);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QRectF tile(x * t, y * t, t, t);
            // bg is drawn for every tile, including the odd ones that ignore it, so every tile
            // takes the same number of values from rng.
            const int bg = rng.range(0, 3);
            p.fillRect(tile, (x + y) % 2 ? pal.bg : inks[bg]);
            p.save();
            // The clip keeps the quarter discs and pies inside their tile; save and restore drop
            // the clip again before the next tile.
            p.setClipRect(tile);
            // Adding 1 plus a small offset modulo 4 gives an index other than bg, so on the
            // ink-ground tiles the shape never matches its ground.
            p.setBrush(inks[(bg + 1 + rng.range(0, 2)) % 4]);
            switch (rng.range(0, 3)) {
                case 0: {
                    // A circle of radius t centred on a random tile corner shows as a quarter disc
                    // filling most of the tile.
                    const QPointF pivot(rng.chance(0.5) ? tile.left() : tile.right(), rng.chance(0.5) ? tile.top() : tile.bottom());
                    p.drawEllipse(pivot, t, t);
                    break;
                }
                case 1:
                    p.drawEllipse(tile.center(), t * 0.34, t * 0.34);
                    break;
                case 2: {
                    QPainterPath tri;
                    tri.moveTo(tile.topLeft());
                    tri.lineTo(rng.chance(0.5) ? tile.topRight() : tile.bottomLeft());
                    tri.lineTo(tile.bottomRight());
                    tri.closeSubpath();
                    p.drawPath(tri);
                    break;
                }
                default:
                    // The pie's box starts half a tile down, so its centre lies on the tile's
                    // bottom edge. The 0 to 180 degree span, given in Qt's sixteenths of a degree,
                    // is the upper half: a dome of radius t / 2 standing on the bottom edge.
                    p.drawPie(QRectF(tile.left(), tile.top() + t / 2, t, t), 0, 180 * 16);
                    break;
            }
            p.restore();
        }
    }
}

// Paints bands of wave across a gradient ground. Their top edges are spread evenly from 0.15 s
// downward, plus up to 10 px of jitter. Example with count = 4 and s = 200: the tops centre near y
// = 30, 65, 100 and 135.
void ribbons(QPainter& p, Rng& rng, const Palette& pal, double s) {
    gradientFill(p, QRectF(0, 0, s, s), pal.bg, pal.bg2);
    const QColor inks[3] = {pal.a, pal.b, pal.c};
    const int count = rng.range(3, 6);
    for (int r = 0; r < count; ++r) {
        const double y0 = s * (0.15 + 0.7 * r / count) + rng.uniform(-10, 10);
        const double amp = s * rng.uniform(0.05, 0.14);
        const double f = rng.uniform(0.6, 1.6), ph = rng.uniform(0, 6), thick = s * rng.uniform(0.03, 0.09);
        QPainterPath band;
        for (int i = 0; i <= 60; ++i) {
            const double x = s * i / 60.0;
            const double y = y0 + amp * std::sin(2 * kPi * f * x / s + ph);
            if (i == 0) band.moveTo(x, y); else band.lineTo(x, y);
        }
        // The lower edge is traced back from right to left, with its phase shifted by 0.5 and
        // offset by thick. This closes one outline whose width swells and narrows along the band.
        for (int i = 60; i >= 0; --i) {
            const double x = s * i / 60.0;
            const double y = y0 + amp * std::sin(2 * kPi * f * x / s + ph + 0.5) + thick;
            band.lineTo(x, y);
        }
        band.closeSubpath();
        // Alpha 215 lets overlapping bands show through one another.
        p.fillPath(band, withAlpha(inks[r % 3], 215));
    }
}

// Lays tilted stripes over the whole square, then a disc whose stripes run at right angles to
// them, with a ring in pal.bg around the disc.
void stripesAndDisc(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const double angle = rng.uniform(-60, 60);
    const double w = s * rng.uniform(0.035, 0.07);
    // The lambda fills a 2s square around the centre before rotating. Half the diagonal of the
    // picture is about 0.71 s, so the stripes cover every corner at any angle. Stripes are w wide
    // and repeat every 2w.
    auto stripes = [&](const QColor& a, const QColor& b, double rot) {
        p.save();
        p.translate(s / 2, s / 2);
        p.rotate(rot);
        p.fillRect(QRectF(-s, -s, 2 * s, 2 * s), a);
        for (double x = -s; x < s; x += 2 * w) p.fillRect(QRectF(x, -s, w, 2 * s), b);
        p.restore();
    };
    stripes(pal.bg, pal.a, angle);
    QPainterPath disc;
    const QPointF c(s * rng.uniform(0.35, 0.65), s * rng.uniform(0.35, 0.65));
    disc.addEllipse(c, s * 0.3, s * 0.3);
    p.save();
    p.setClipPath(disc);
    stripes(pal.b, pal.c, angle + 90);
    p.restore();
    p.setPen(QPen(pal.bg, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.3, s * 0.3);
}

// Paints 34 soft spots over a dark gradient whose value runs from 0.12 to 0.32. Each spot's alpha
// falls to zero at its rim, so the spots blend into the ground without hard edges. The spots cycle
// through the three inks.
void lights(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const double hue = rng.uniform(0, 360);
    gradientFill(p, QRectF(0, 0, s, s), hsv(hue, 0.6, 0.12), hsv(hue + 30, 0.6, 0.32));
    p.setPen(Qt::NoPen);
    const QColor inks[3] = {pal.a, pal.b, pal.c};
    for (int i = 0; i < 34; ++i) {
        const double rad = rng.uniform(6, 30);
        const QPointF at(rng.uniform(0, s), rng.uniform(0, s));
        QRadialGradient g(at, rad);
        const QColor c = lighter(inks[i % 3], 0.3);
        g.setColorAt(0, withAlpha(c, rng.range(80, 170)));
        g.setColorAt(0.85, withAlpha(c, rng.range(40, 90)));
        g.setColorAt(1, withAlpha(c, 0));
        p.setBrush(g);
        p.drawEllipse(at, rad, rad);
    }
}

// Builds a 7 by 7 lattice for 6 by 6 cells and splits each cell into two shaded triangles. Border
// points are not jittered, so the triangles reach the image edges exactly. Inner points move at
// most 0.35 of a cell, so two neighbours stay at least 0.3 of a cell apart and no triangle folds
// over.
void lowPoly(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const int n = 6;
    const double cell = s / n;
    QPointF pts[n + 1][n + 1];
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            const double jx = (x == 0 || x == n) ? 0 : rng.uniform(-0.35, 0.35) * cell;
            const double jy = (y == 0 || y == n) ? 0 : rng.uniform(-0.35, 0.35) * cell;
            pts[y][x] = QPointF(x * cell + jx, y * cell + jy);
        }
    // gx and gy give the direction of the colour sweep across the picture.
    const double gx = rng.uniform(-1, 1), gy = rng.uniform(-1, 1);
    p.setPen(Qt::NoPen);
    auto shade = [&](QPointF a, QPointF b, QPointF c) {
        const QPointF m = (a + b + c) / 3.0;
        // t is 0.5 plus the centroid's offset from the middle projected onto (gx, gy), clamped to
        // 0..1. Example: a centroid near the bottom-right corner has offsets 0.5 and 0.5; with gx
        // = 1 and gy = 0.4, t = 1.2, which clamps to 1 and gives pal.bg2. Below 0.5 the colour
        // blends a toward b; above it, b toward bg2.
        const double t = std::clamp(0.5 + ((m.x() / s - 0.5) * gx + (m.y() / s - 0.5) * gy), 0.0, 1.0);
        QColor col = t < 0.5 ? mix(pal.a, pal.b, t * 2) : mix(pal.b, pal.bg2, (t - 0.5) * 2);
        col = rng.chance(0.5) ? lighter(col, rng.uniform(0, 0.12)) : darker(col, rng.uniform(0, 0.15));
        QPainterPath tri;
        tri.moveTo(a);
        tri.lineTo(b);
        tri.lineTo(c);
        tri.closeSubpath();
        // Stroking each triangle in its own fill colour makes neighbours overlap slightly, so
        // antialiased edges don't leave hairline seams.
        p.setPen(QPen(col, 0.8));
        p.setBrush(col);
        p.drawPath(tri);
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The diagonal flips by checkerboard parity, so the triangles don't all lean the same
            // way.
            if ((x + y) % 2) {
                shade(pts[y][x], pts[y][x + 1], pts[y + 1][x]);
                shade(pts[y][x + 1], pts[y + 1][x + 1], pts[y + 1][x]);
            } else {
                shade(pts[y][x], pts[y][x + 1], pts[y + 1][x + 1]);
                shade(pts[y][x], pts[y + 1][x + 1], pts[y + 1][x]);
            }
        }
    // The lambda's last pen would otherwise stay set for the drawing that paintCover does
    // afterwards.
    p.setPen(Qt::NoPen);
}

void overlaps(QPainter& p, Rng& rng, const Palette& pal, double s) {
    p.fillRect(QRectF(0, 0, s, s), lighter(pal.bg, pal.darkBackground ? 0.0 : 0.3));
    // Screen mode on a dark ground makes overlapping shapes brighter; Multiply on a light ground
    // makes them darker, so each overlap shows a third colour.
    p.setCompositionMode(pal.darkBackground ? QPainter::CompositionMode_Screen : QPainter::CompositionMode_Multiply);
    const QColor inks[3] = {pal.a, pal.b, pal.c};
    p.setPen(Qt::NoPen);
    const int shapes = rng.range(3, 6);
    for (int i = 0; i < shapes; ++i) {
        p.setBrush(inks[i % 3]);
        const QPointF c(rng.uniform(0.2, 0.8) * s, rng.uniform(0.2, 0.8) * s);
        const double r = rng.uniform(0.16, 0.32) * s;
        switch (rng.range(0, 2)) {
            case 0: p.drawEllipse(c, r, r); break;
            case 1: p.drawPath(regularPolygon(c, r * 1.2, 3, rng.uniform(0, 120))); break;
            default: p.drawPath(regularPolygon(c, r * 1.1, 4, rng.uniform(0, 90))); break;
        }
    }
    // Restores normal blending; without this, the vignette and border drawn later would also be
    // screened or multiplied.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Fills alternate wedges from a random origin. Each wedge spans 2π / rays, and the loop steps by
// two so gaps stay in pal.a. The rays reach 1.6 s, beyond the roughly 1.41 s diagonal, so they
// always run off the picture.
void burst(QPainter& p, Rng& rng, const Palette& pal, double s) {
    p.fillRect(QRectF(0, 0, s, s), pal.a);
    const QPointF o(s * rng.uniform(0.2, 0.8), s * rng.uniform(0.2, 0.8));
    const int rays = rng.range(12, 24);
    const double rot = rng.uniform(0, 2 * kPi);
    for (int i = 0; i < rays; i += 2) {
        const double a1 = rot + 2 * kPi * i / rays, a2 = rot + 2 * kPi * (i + 1) / rays;
        QPainterPath ray;
        ray.moveTo(o);
        ray.lineTo(o + QPointF(std::cos(a1), std::sin(a1)) * s * 1.6);
        ray.lineTo(o + QPointF(std::cos(a2), std::sin(a2)) * s * 1.6);
        ray.closeSubpath();
        p.fillPath(ray, pal.b);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal.bg);
    p.drawEllipse(o, s * 0.17, s * 0.17);
    p.setBrush(pal.c);
    p.drawEllipse(o, s * 0.1, s * 0.1);
}

// Draws a dark sky above a random horizon, then stars in its upper 70%, a striped sun centred on
// the horizon, optional peaks, and a receding floor grid. The floor fill is painted after the sun,
// so it covers the sun's lower half.
void gridSun(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const double hue = rng.uniform(0, 360);
    const double horizonY = s * rng.uniform(0.52, 0.66);
    QLinearGradient sky(0, 0, 0, horizonY);
    sky.setColorAt(0, hsv(hue, 0.8, 0.1));
    sky.setColorAt(1, hsv(hue + 20, 0.8, 0.45));
    p.fillRect(QRectF(0, 0, s, horizonY), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, rng.range(40, 180)));
        const double r = rng.uniform(0.3, 1.0);
        p.drawEllipse(QPointF(rng.uniform(0, s), rng.uniform(0, horizonY * 0.7)), r, r);
    }
    // Striped sun on the horizon.
    const QPointF sc(s * rng.uniform(0.3, 0.7), horizonY);
    const double sr = s * rng.uniform(0.18, 0.3);
    QPainterPath sun;
    sun.addEllipse(sc, sr, sr);
    p.save();
    p.setClipPath(sun);
    QLinearGradient sg(0, sc.y() - sr, 0, sc.y());
    sg.setColorAt(0, lighter(pal.c, 0.4));
    sg.setColorAt(1, pal.a);
    // The gradient fills only the sun's upper half, since the lower half is painted over by the
    // floor.
    p.fillRect(QRectF(sc.x() - sr, sc.y() - sr, 2 * sr, sr), sg);
    // Stripes start 0.45 r above the horizon. Each is 1.3 px thicker than the last (1.5, 2.8, 4.1
    // ...) with 5 px between them, so they thicken toward the horizon.
    double y = sc.y() - sr * 0.45, band = 1.5;
    while (y < sc.y()) {
        p.fillRect(QRectF(sc.x() - sr, y, 2 * sr, band), hsv(hue + 20, 0.8, 0.35));
        y += band + 5;
        band += 1.3;
    }
    p.restore();
    if (rng.chance(0.6)) {  // distant peaks
        QPainterPath peaks;
        peaks.moveTo(0, horizonY);
        for (double x = 0; x <= s; x += s / 8) peaks.lineTo(x + s / 16, horizonY - rng.uniform(4, s * 0.12));
        peaks.lineTo(s, horizonY);
        peaks.closeSubpath();
        p.fillPath(peaks, hsv(hue, 0.6, 0.12));
    }
    // Floor grid.
    p.fillRect(QRectF(0, horizonY, s, s - horizonY), hsv(hue, 0.7, 0.08));
    p.setPen(QPen(withAlpha(lighter(pal.b, 0.2), 200), 1.2));
    // Twenty-one lines fan out from points 6 px apart on the horizon to points 40 px apart at the
    // bottom, giving perspective.
    for (int i = -10; i <= 10; ++i) p.drawLine(QPointF(s / 2 + i * 6, horizonY), QPointF(s / 2 + i * 40, s));
    double gy = horizonY, gap = 2;
    // Each gap is 1.45 times the last: lines fall at horizonY + 0, 2, 4.9, 9.1 and so on, thinning
    // toward the viewer.
    while (gy < s) {
        p.drawLine(QPointF(0, gy), QPointF(s, gy));
        gy += gap;
        gap *= 1.45;
    }
}

// Draws a ringed planet over a starfield. The ring is drawn in two halves, before and after the
// body. Qt angles count counter-clockwise from three o'clock, so 0 to 180 is the upper half and is
// painted first, behind the planet; the lower half is painted last, in front of it.
void planet(QPainter& p, Rng& rng, const Palette& pal, double s) {
    const double hue = rng.uniform(180, 300);
    gradientFill(p, QRectF(0, 0, s, s), hsv(hue, 0.7, 0.06), hsv(hue + 20, 0.6, 0.2));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 255, 255, rng.range(60, 230)));
        const double r = rng.uniform(0.3, 1.2);
        p.drawEllipse(QPointF(rng.uniform(0, s), rng.uniform(0, s)), r, r);
    }
    const QPointF c(s * rng.uniform(0.35, 0.65), s * rng.uniform(0.4, 0.6));
    const double r = s * rng.uniform(0.16, 0.24);
    const double tilt = rng.uniform(-30, 30);
    auto ring = [&](int from, int span) {
        p.save();
        p.translate(c);
        p.rotate(tilt);
        p.setPen(QPen(withAlpha(pal.c, 200), 4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-r * 1.8, -r * 0.45, r * 3.6, r * 0.9), from * 16, span * 16);
        p.setPen(QPen(withAlpha(pal.b, 150), 2));
        p.drawArc(QRectF(-r * 2.1, -r * 0.55, r * 4.2, r * 1.1), from * 16, span * 16);
        p.restore();
    };
    ring(0, 180);
    // The gradient's focus sits up and to the left of the centre, so the body reads as lit from
    // that side.
    QRadialGradient body(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    body.setColorAt(0, lighter(pal.a, 0.3));
    body.setColorAt(1, darker(pal.a, 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    ring(180, 180);
}

// Draws 22 closed rings around one centre, each 0.035 s wider than the last, so ring 22 reaches
// 0.77 s. Two sine terms wobble each radius. The ring * 0.15 phase makes the wobble drift from
// ring to ring. Every fourth ring is thicker and in pal.a.
void contours(QPainter& p, Rng& rng, const Palette& pal, double s) {
    p.fillRect(QRectF(0, 0, s, s), pal.bg);
    const QPointF c(s * rng.uniform(0.3, 0.7), s * rng.uniform(0.3, 0.7));
    // Taking f1 and f2 from range gives whole-number multipliers, so both sines return to their
    // starting values at a = 2π and each ring closes without a step.
    const double f1 = rng.range(2, 4), f2 = rng.range(3, 6), ph = rng.uniform(0, 6);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 22; ++ring) {
        const double base = ring * s * 0.035;
        QPainterPath path;
        for (int i = 0; i <= 90; ++i) {
            const double a = 2 * kPi * i / 90;
            const double rr = base * (1 + 0.12 * std::sin(f1 * a + ph + ring * 0.15) + 0.06 * std::sin(f2 * a - ph));
            const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
            if (i == 0) path.moveTo(pt); else path.lineTo(pt);
        }
        path.closeSubpath();
        p.setPen(QPen(ring % 4 == 0 ? pal.a : mix(pal.b, pal.bg, 0.3), ring % 4 == 0 ? 2.2 : 1.2));
        p.drawPath(path);
    }
}

using Style = void (*)(QPainter&, Rng&, const Palette&, double);
// paintCover picks a style by index into this array, so reordering it changes which cover gets
// which style.
const Style kStyles[] = {concentric, horizon, tiles, ribbons, stripesAndDisc, lights,
                         lowPoly, overlaps, burst, gridSun, planet, contours};

}  // namespace

// Every random choice below comes from one generator seeded by seedFor for this n. The order of
// the calls decides which value each step receives, so inserting or moving a draw changes every
// picture that follows.
QImage paintCover(int n) {
    Rng rng(seedFor("cover", n));
    const Palette pal = makePalette(rng);
    // Covers are square, so the set's width serves for both sides.
    const int size = kCovers.width;
    QImage img = newImage(size, size, pal.bg);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // 7 and 12 share no factor, so any twelve consecutive n use each style once. For example,
        // n = 1 gives index 7 (overlaps), n = 2 gives 2 (tiles) and n = 3 gives 9 (gridSun).
        kStyles[(n * 7) % 12](p, rng, pal, size);  // every style turns up in turn
        vignette(p, QRectF(0, 0, size, size), 50);
        if (rng.chance(0.25)) {  // printed border
            p.setPen(QPen(QColor(250, 248, 242), 6));
            p.setBrush(Qt::NoBrush);
            // The 6 px pen is centred 3 px in, so the border's outer edge lies exactly on the
            // image edge.
            p.drawRect(QRectF(3, 3, size - 6, size - 6));
        }
    }
    grain(img, rng, 5);
    return img;
}

// Draws a fixed grey placeholder with no randomness: a disc with a pale hole and a small spindle.
// It sits 12 px above the middle to leave room for the "No Cover" caption. At size 200 the caption
// band spans y = 156 to 180.
QImage paintCoverNone() {
    const int size = kCovers.width;
    QImage img = newImage(size, size, QColor(226, 228, 232));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    gradientFill(p, img.rect(), QColor(236, 237, 240), QColor(208, 211, 218));
    const QPointF c(size / 2.0, size / 2.0 - 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(178, 182, 192));
    p.drawEllipse(c, 56, 56);
    p.setBrush(QColor(226, 228, 232));
    p.drawEllipse(c, 18, 18);
    p.setBrush(QColor(178, 182, 192));
    p.drawEllipse(c, 4, 4);
    p.setFont(captionFont(14));
    p.setPen(QColor(128, 133, 145));
    p.drawText(QRectF(0, size - 44, size, 24), Qt::AlignCenter, QStringLiteral("No Cover"));
    return img;
}

}  // namespace pm
