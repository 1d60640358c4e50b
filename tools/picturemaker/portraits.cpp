// Act pictures (bands and solo artists) and staff pictures: flat,
// featureless head-and-shoulders figures on designed backgrounds.
#include "painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "paint.h"

namespace pm {

namespace {

// Draws act and staff pictures from one seeded Rng per picture: paintAct and paintStaff seed it
// from seedFor and the picture number, and every helper takes its draws from that generator in a
// fixed order. Adding, removing or reordering a draw anywhere therefore changes every later choice
// in that picture. paintAct makes a palette, then hands the generator and palette to one of four
// layouts chosen by actPictureKind(n). Each layout paints a background, one or more figures
// through drawFigure, and usually a vignette. Staff pictures use a muted wall colour and a
// business wardrobe instead of the palette, and the None variants draw a fixed grey placeholder
// with no randomness.
constexpr double kPi = 3.14159265358979323846;

// Keeps a clothing colour readable against the background behind it.
QColor apart(const QColor& c, const QColor& bg) {
    // Returns c unchanged when its luminance differs from bg's by at least 0.18. Otherwise it
    // pushes c away from the background: darker by 0.45 on a light background (above 0.5), lighter
    // by 0.4 on a dark one. For example, c at 0.40 on bg at 0.50 gives d = −0.10, and since bg is
    // not above 0.5, c is lightened. The result is not checked again.
    const double d = luminance(c) - luminance(bg);
    if (std::abs(d) >= 0.18) return c;
    return luminance(bg) > 0.5 ? darker(c, 0.45) : lighter(c, 0.4);
}

// The gradient runs through the rectangle's centre along angleDeg (0 points right; with y pointing
// down, 90 points down). Half the diagonal is used on each side, so colours a and b land at or
// beyond the farthest corners at any angle and no flat band appears.
void linearBackground(QPainter& p, const QRectF& r, const QColor& a, const QColor& b, double angleDeg) {
    const double a0 = angleDeg * kPi / 180.0;
    const QPointF c = r.center();
    const double len = std::hypot(r.width(), r.height()) / 2;
    QLinearGradient g(c - QPointF(std::cos(a0), std::sin(a0)) * len, c + QPointF(std::cos(a0), std::sin(a0)) * len);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(r, g);
}

// Each disc uses five draws: radius, x, y and two alphas. Its centre lies inside r, but the disc
// itself may overhang the edges. It fades from a random centre alpha to transparent at the rim.
// The brush is cleared at the end so the gradient does not leak into the caller's next fill, and
// the pen is left as NoPen.
void bokeh(QPainter& p, Rng& rng, const QRectF& r, const QColor& c, int count) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double rad = rng.uniform(5, 22);
        const QPointF at(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        QRadialGradient g(at, rad);
        g.setColorAt(0, withAlpha(c, rng.range(50, 110)));
        g.setColorAt(0.8, withAlpha(c, rng.range(25, 60)));
        g.setColorAt(1, withAlpha(c, 0));
        p.setBrush(g);
        p.drawEllipse(at, rad, rad);
    }
    p.setBrush(Qt::NoBrush);
}

// A decorated background for act portraits.
void actBackground(QPainter& p, Rng& rng, const Palette& pal, const QRectF& r, QPointF focus) {
    // The gradient angle is drawn before the decoration, so both consume draws in that order.
    // focus is where the caller will put the head, and the disc, rings and ray fan are placed
    // around it.
    linearBackground(p, r, pal.bg, pal.bg2, rng.uniform(0, 360));
    p.setPen(Qt::NoPen);
    // range(0, 5) gives six outcomes, and the default branch is outcome 5.
    switch (rng.range(0, 5)) {
        case 0:  // a big disc behind the head
            p.setBrush(withAlpha(pal.a, 230));
            p.drawEllipse(focus + QPointF(rng.uniform(-12, 12), rng.uniform(-10, 6)), 52, 52);
            break;
        case 1: {  // diagonal stripes
            p.save();
            p.translate(r.center());
            p.rotate(rng.uniform(-50, 50));
            const double wdt = rng.uniform(8, 18);
            // In a frame rotated about the picture centre, i = −12, −10, …, 10 gives twelve bands
            // of width wdt separated by equal gaps. For wdt = 10 they span x −120 to 110 and y
            // −200 to 200 around the centre.
            for (int i = -12; i < 12; i += 2) p.fillRect(QRectF(i * wdt, -200, wdt, 400), withAlpha(pal.b, 70));
            p.restore();
            break;
        }
        case 2:
            bokeh(p, rng, r, pal.c, 16);
            break;
        case 3: {  // split halves
            // The split falls between 30% and 70% of the width, and only the right part is tinted.
            const double x = r.left() + r.width() * rng.uniform(0.3, 0.7);
            p.fillRect(QRectF(x, r.top(), r.right() - x, r.height()), withAlpha(pal.b, 150));
            break;
        }
        case 4: {  // rings
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 5; ++i) {
                // Five rings step outward from radius 40 to 96 while alpha falls 120, 102, 84, 66,
                // 48.
                p.setPen(QPen(withAlpha(pal.c, 120 - 18 * i), 4));
                p.drawEllipse(focus, 40.0 + 14 * i, 40.0 + 14 * i);
            }
            p.setPen(Qt::NoPen);
            break;
        }
        default: {  // sun-ray fan
            // The fan's origin sits 20 px below the picture under the focus. Angles from π to 2π
            // point upward because y grows downward. The even steps i = 0, 2, …, 16 fill nine 10°
            // wedges, each 300 px long, with 10° gaps between them.
            const QPointF o(focus.x(), r.bottom() + 20);
            for (int i = 0; i < 18; i += 2) {
                const double a1 = kPi + kPi * i / 18, a2 = kPi + kPi * (i + 1) / 18;
                QPainterPath ray;
                ray.moveTo(o);
                ray.lineTo(o + QPointF(std::cos(a1), std::sin(a1)) * 300);
                ray.lineTo(o + QPointF(std::cos(a2), std::sin(a2)) * 300);
                ray.closeSubpath();
                p.fillPath(ray, withAlpha(pal.a, 60));
            }
            break;
        }
    }
}

Figure randomActFigure(Rng& rng, const Palette& pal, const QColor& bg) {
    // Some entries are repeated (Long, Short and Curly hair; Tee and Leather outfits), so pick
    // chooses them more often.
    static const std::vector<Hair> hairs{Hair::Bald, Hair::Buzz, Hair::Short, Hair::SidePart, Hair::Long, Hair::Bob,
                                         Hair::Bun, Hair::Curly, Hair::Mohawk, Hair::Ponytail, Hair::Spiky,
                                         Hair::Long, Hair::Short, Hair::Curly};
    static const std::vector<Outfit> outfits{Outfit::Tee, Outfit::VNeck, Outfit::Hoodie, Outfit::Leather,
                                             Outfit::SuitOpen, Outfit::Blouse, Outfit::Turtleneck, Outfit::Shirt,
                                             Outfit::Tee, Outfit::Leather};
    static const std::vector<QColor> neutrals{QColor(24, 24, 28), QColor(236, 234, 228), QColor(58, 62, 72),
                                              QColor(120, 92, 70), QColor(38, 48, 78)};
    Figure f;
    f.skin = randomSkin(rng);
    f.hair = randomHair(rng, true, false);
    f.hairStyle = rng.pick(hairs);
    f.outfit = rng.pick(outfits);
    // Both neutrals are drawn whether or not they are picked. Each of the five slots has an equal
    // chance, so the top is a palette accent three times in five.
    const std::vector<QColor> tops{pal.a, pal.b, pal.c, rng.pick(neutrals), rng.pick(neutrals)};
    f.top = apart(rng.pick(tops), bg);
    f.inner = rng.chance(0.5) ? QColor(238, 236, 230) : darker(pal.c, 0.3);
    f.accent = rng.chance(0.5) ? pal.c : pal.a;
    f.sunglasses = rng.chance(0.16);
    // Because && short-circuits, the headphone draw is skipped when sunglasses are on, and the
    // beanie draw is skipped when headphones are on. The number of draws therefore varies with
    // earlier results. Headphones never go with sunglasses, and a beanie never goes with
    // headphones or with Mohawk, Bun, Spiky or Curly hair. A beanie can still go with sunglasses.
    f.headphones = !f.sunglasses && rng.chance(0.08);
    f.beanie = !f.headphones && rng.chance(0.1) && f.hairStyle != Hair::Mohawk && f.hairStyle != Hair::Bun &&
               f.hairStyle != Hair::Spiky && f.hairStyle != Hair::Curly;
    f.earrings = rng.chance(0.25);
    return f;
}

Figure randomStaffFigure(Rng& rng) {
    static const std::vector<Hair> hairs{Hair::Bald, Hair::Buzz, Hair::Short, Hair::SidePart, Hair::Long, Hair::Bob,
                                         Hair::Bun, Hair::Curly, Hair::Ponytail, Hair::Short, Hair::SidePart};
    static const std::vector<Outfit> outfits{Outfit::Suit, Outfit::Suit, Outfit::SuitOpen, Outfit::Blouse,
                                             Outfit::Turtleneck, Outfit::Cardigan, Outfit::Shirt};
    static const std::vector<QColor> jackets{QColor(34, 42, 64),  QColor(52, 54, 60),  QColor(96, 100, 108),
                                             QColor(86, 62, 46),  QColor(104, 36, 48), QColor(40, 70, 58),
                                             QColor(22, 22, 26),  QColor(176, 148, 108), QColor(70, 86, 120)};
    static const std::vector<QColor> shirts{QColor(244, 244, 240), QColor(206, 222, 240), QColor(240, 220, 224),
                                            QColor(238, 232, 214), QColor(226, 230, 232)};
    static const std::vector<QColor> ties{QColor(168, 40, 44), QColor(30, 48, 96), QColor(112, 30, 60),
                                          QColor(196, 150, 60), QColor(36, 96, 76), QColor(90, 90, 96)};
    Figure f;
    f.skin = randomSkin(rng);
    // Staff hair may be grey but never dyed, the reverse of act figures.
    f.hair = randomHair(rng, false, true);
    f.hairStyle = rng.pick(hairs);
    f.outfit = rng.pick(outfits);
    f.top = rng.pick(jackets);
    f.inner = rng.pick(shirts);
    f.accent = rng.pick(ties);
    // For a Blouse or Shirt, a coin toss replaces either the top or the inner colour with a shirt
    // colour. A Shirt whose top is then darker than 0.5 luminance is lightened by 0.55.
    if (f.outfit == Outfit::Blouse || f.outfit == Outfit::Shirt) {
        if (rng.chance(0.5)) f.top = rng.pick(shirts); else f.inner = rng.pick(shirts);
        if (f.outfit == Outfit::Shirt && luminance(f.top) < 0.5) f.top = lighter(f.top, 0.55);
    }
    f.glasses = rng.chance(0.35);
    // Earrings are only possible with Long, Bob or Bun hair, and the chance is drawn only in those
    // cases.
    f.earrings = (f.hairStyle == Hair::Long || f.hairStyle == Hair::Bob || f.hairStyle == Hair::Bun) && rng.chance(0.4);
    return f;
}

QImage soloAct(Rng& rng, const Palette& pal, int w, int h) {
    QImage img = newImage(w, h, pal.bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The head sits at y 82, within 8 px of the centre line. The figure's colours are checked
    // against pal.bg, not against the decoration painted over it.
    const QPointF head(w / 2.0 + rng.uniform(-8, 8), 82);
    actBackground(p, rng, pal, QRectF(0, 0, w, h), head);
    drawFigure(p, randomActFigure(rng, pal, pal.bg), head, rng.uniform(1.02, 1.14), h);
    vignette(p, QRectF(0, 0, w, h), 70);
    return img;
}

QImage groupAct(Rng& rng, const Palette& pal, int w, int h) {
    QImage img = newImage(w, h, pal.bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    actBackground(p, rng, pal, QRectF(0, 0, w, h), QPointF(w / 2.0, 70));
    const int members = rng.range(2, 5);
    // Up to two figures go in the back row: 2 members give 0 + 2, 3 give 1 + 2, 4 give 2 + 2, and
    // 5 give 2 + 3.
    const int back = members >= 3 ? members / 2 : 0;
    const int front = members - back;
    auto row = [&](int count, double y, double s, double spread) {
        for (int i = 0; i < count; ++i) {
            // Figures are evenly spaced across spread, centred on w / 2. For count 3 and spread
            // 92, they stand at w/2 − 46, w/2 and w/2 + 46. A count of 0 draws nothing.
            const double x = count == 1 ? w / 2.0 : w / 2.0 - spread / 2 + spread * i / (count - 1);
            drawFigure(p, randomActFigure(rng, pal, pal.bg), QPointF(x + rng.uniform(-3, 3), y + rng.uniform(-3, 3)), s, h);
        }
    };
    // The back row is drawn first, smaller and higher, so the front row overlaps it.
    row(back, 60, 0.6, back == 1 ? 0 : 64);
    row(front, front == 1 ? 88 : 96, front >= 3 ? 0.68 : 0.78, front == 2 ? 64 : 92);
    vignette(p, QRectF(0, 0, w, h), 80);
    return img;
}

QImage stageAct(Rng& rng, int w, int h) {
    // Stage pictures ignore the palette and build their colours from this one hue. hsv accepts hue
    // + 20 and hue + 40 past 360.
    const double hue = rng.uniform(0, 360);
    QImage img = newImage(w, h, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, hsv(hue, 0.7, 0.1));
    g.setColorAt(0.6, hsv(hue + 20, 0.8, 0.45));
    g.setColorAt(1, hsv(hue + 40, 0.75, 0.85));
    p.fillRect(img.rect(), g);
    // Beams from the lighting rig.
    const int beams = rng.range(2, 4);
    const QColor beamColour = hsv(hue + rng.uniform(-60, 60), 0.35, 1.0);
    // Each beam is 6 px wide at a lamp on the top edge and widens to 60 px at a random bottom x.
    // It overshoots by 5 px above and below so no edge shows. Its gradient follows the beam from
    // alpha 120 to 0.
    for (int i = 0; i < beams; ++i) {
        const double x = rng.uniform(0, w);
        const double bx = rng.uniform(-20, w + 20);
        QPainterPath beam;
        beam.moveTo(x - 3, -5);
        beam.lineTo(x + 3, -5);
        beam.lineTo(bx + 30, h + 5);
        beam.lineTo(bx - 30, h + 5);
        beam.closeSubpath();
        QLinearGradient bg(x, 0, bx, h);
        bg.setColorAt(0, withAlpha(beamColour, 120));
        bg.setColorAt(1, withAlpha(beamColour, 0));
        p.fillPath(beam, bg);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(beamColour, 220));
        p.drawEllipse(QPointF(x, 0), 5, 4);
    }
    // Performers in silhouette.
    const QColor ink = hsv(hue, 0.5, 0.07);
    const int performers = rng.range(1, 3);
    for (int i = 0; i < performers; ++i) {
        // A single performer stands near the centre at full size. Two or three are spread evenly
        // between x 28 and w − 28 at scale 0.7; for three, that puts them at 28, w/2 and w − 28.
        const double x = performers == 1 ? w / 2.0 + rng.uniform(-10, 10) : 28 + (w - 56) * i / (performers - 1.0);
        const double y = performers == 1 ? 86 : 92 + rng.uniform(-6, 6);
        const double s = performers == 1 ? 1.0 : 0.7;
        Figure f;
        f.silhouette = true;
        f.top = ink;
        // range(0, 10) covers Hair's eleven enumerators, Bald through Spiky, in declaration order.
        f.hairStyle = static_cast<Hair>(rng.range(0, 10));
        f.headphones = rng.chance(0.1);
        drawFigure(p, f, QPointF(x, y), s, h);
        p.setPen(QPen(ink, 3 * s, Qt::SolidLine, Qt::RoundCap));
        if (rng.chance(0.5)) {  // microphone stand
            // The stand rises from below the bottom edge to chest height beside the figure, then a
            // boom angles in towards the face, ending in the microphone disc.
            const double mx = x + 22 * s;
            p.drawLine(QPointF(mx, h + 2), QPointF(mx, y + 22 * s));
            p.drawLine(QPointF(mx, y + 22 * s), QPointF(x + 10 * s, y + 14 * s));
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QPointF(x + 9 * s, y + 13 * s), 3.5 * s, 3.5 * s);
        } else {  // guitar neck across the body
            p.setPen(QPen(ink, 5 * s, Qt::SolidLine, Qt::RoundCap));
            const QPointF from(x - 30 * s, y + 80 * s), to(x + 48 * s, y + 18 * s);
            p.drawLine(from, to);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.save();
            p.translate(to);
            // The headstock is drawn in a frame turned to the neck's own angle at its upper end,
            // so it lines up with the neck.
            p.rotate(std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / kPi);
            p.drawRoundedRect(QRectF(-2 * s, -5 * s, 14 * s, 10 * s), 2 * s, 2 * s);
            p.restore();
        }
        // The pen and brush are reset so the next figure and the crowd start with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
    }
    // The crowd.
    p.setBrush(hsv(hue, 0.4, 0.04));
    // Heads step 10–16 px apart from x −6 to past the right edge, each slightly taller than wide.
    // The pen is still NoPen from the loop above. About one head in five gets a raised arm.
    for (double x = -6; x < w + 10; x += rng.uniform(10, 16)) {
        const double y = h - rng.uniform(2, 10);
        const double r = rng.uniform(7, 10);
        p.drawEllipse(QPointF(x, y), r, r * 1.1);
        if (rng.chance(0.2)) {
            p.drawRoundedRect(QRectF(x + rng.uniform(-4, 4), y - rng.uniform(28, 40), 4, 34), 2, 2);
        }
    }
    // A solid strip along the bottom closes the gaps between the heads.
    p.fillRect(QRectF(0, h - 6, w, 6), hsv(hue, 0.4, 0.04));
    vignette(p, QRectF(0, 0, w, h), 90);
    return img;
}

QImage posterAct(Rng& rng, const Palette& pal, int w, int h) {
    QImage img = newImage(w, h, pal.bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre(w / 2.0, 84);
    // Halftone field fading from one corner.
    const QPointF origin(rng.chance(0.5) ? 0 : w, rng.chance(0.5) ? 0 : h);
    p.setBrush(withAlpha(pal.b, 200));
    for (int y = 4; y < h; y += 8) {
        for (int x = 4 + (y / 8 % 2) * 4; x < w; x += 8) {
            // The dot radius shrinks linearly with distance from that corner, measured as a
            // fraction of the diagonal: 3.4 at the corner, 1.7 at d ≈ 0.38. Dots are skipped once
            // r reaches 0.3, at d ≈ 0.70. Odd rows are shifted by 4 px.
            const double d = std::hypot(x - origin.x(), y - origin.y()) / std::hypot(w, h);
            const double r = std::max(0.0, 3.4 * (1.0 - d * 1.3));
            if (r > 0.3) p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    p.setBrush(pal.a);
    p.drawEllipse(centre, 56, 56);
    Figure f;
    f.silhouette = true;
    // The silhouette is set against the disc: a darkened background colour on a light disc, and a
    // lightened third accent on a dark one.
    f.top = luminance(pal.a) > 0.5 ? darker(pal.bg, 0.5) : lighter(pal.c, 0.3);
    f.hairStyle = static_cast<Hair>(rng.range(0, 10));
    f.sunglasses = false;
    f.headphones = rng.chance(0.15);
    p.save();
    QPainterPath clip;
    clip.addEllipse(centre, 56, 56);
    QPainterPath lower;
    lower.addRect(QRectF(0, centre.y(), w, h));
    // The clip is the disc united with everything below its centre line. The head and hair stay
    // inside the disc, while the shoulders and body continue down unclipped.
    p.setClipPath(clip.united(lower));
    drawFigure(p, f, centre + QPointF(0, -4), 1.05, h);
    p.restore();
    p.setPen(QPen(pal.c, 3));
    p.setBrush(Qt::NoBrush);
    // The outline ring sits 6 px outside the disc, leaving a thin gap of background.
    p.drawEllipse(centre, 62, 62);
    return img;
}

QImage staffPortrait(Rng& rng, int w, int h) {
    const double hue = rng.uniform(0, 360);
    // Low saturation and mid-to-high value keep the wall muted, whatever the hue.
    const QColor wall = hsv(hue, rng.uniform(0.06, 0.22), rng.uniform(0.55, 0.85));
    QImage img = newImage(w, h, wall);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The head position is drawn before the backdrop, so it does not depend on which backdrop
    // follows.
    const QPointF head(w / 2.0 + rng.uniform(-5, 5), 84);
    switch (rng.range(0, 3)) {
        case 0: {  // studio backdrop with soft light
            QRadialGradient g(head + QPointF(-10, -10), 120);
            g.setColorAt(0, lighter(wall, 0.35));
            g.setColorAt(1, darker(wall, 0.35));
            p.fillRect(img.rect(), g);
            break;
        }
        case 1: {  // office window
            linearBackground(p, img.rect(), lighter(wall, 0.1), darker(wall, 0.25), 90);
            const double x0 = rng.uniform(-20, 30);
            for (int i = 0; i < 3; ++i) {
                // There are three panes, 40 px wide and 46 px apart, starting at a random x. Each
                // has a brighter inset covering its upper part.
                const QRectF pane(x0 + i * 46, 14, 40, 110);
                p.fillRect(pane, QColor(255, 255, 255, 55));
                p.fillRect(pane.adjusted(4, 4, -4, -60), QColor(255, 255, 255, 35));
            }
            break;
        }
        case 2: {  // panelled wall
            linearBackground(p, img.rect(), lighter(wall, 0.15), darker(wall, 0.15), 80);
            // A darker lower wall starts at y 100, with a light 3-px rail just above it.
            p.fillRect(QRectF(0, 100, w, h - 100), darker(wall, 0.2));
            p.fillRect(QRectF(0, 98, w, 3), lighter(wall, 0.3));
            break;
        }
        default: {
            linearBackground(p, img.rect(), lighter(wall, 0.2), darker(wall, 0.3), rng.uniform(45, 135));
            // The warm bokeh is confined to the top 120 px, behind the head.
            bokeh(p, rng, QRectF(0, 0, w, 120), QColor(255, 250, 235), 8);
            break;
        }
    }
    drawFigure(p, randomStaffFigure(rng), head, rng.uniform(1.08, 1.18), h);
    vignette(p, QRectF(0, 0, w, h), 60);
    return img;
}

// Uses no random numbers, so every placeholder of a size is identical. The caption sits 42 px
// above the bottom, over the figure's body.
QImage nonePortrait(int w, int h) {
    QImage img = newImage(w, h, QColor(222, 224, 228));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    linearBackground(p, img.rect(), QColor(232, 234, 238), QColor(204, 207, 214), 90);
    Figure f;
    f.silhouette = true;
    f.top = QColor(172, 177, 188);
    f.hairStyle = Hair::Bald;
    drawFigure(p, f, QPointF(w / 2.0, 72), 1.0, h);
    p.setFont(captionFont(13));
    p.setPen(QColor(250, 250, 252));
    p.drawText(QRectF(0, h - 42, w, 24), Qt::AlignCenter, QStringLiteral("No Picture"));
    return img;
}

}  // namespace

QImage paintAct(int n) {
    Rng rng(seedFor("act", n));
    // The palette is made before the kind is chosen, so stage pictures, which ignore it, still
    // consume the same draws first.
    const Palette pal = makePalette(rng);
    const int w = kActs.width, h = kActs.height;
    switch (actPictureKind(n)) {
        case ActPictureKind::Solo: return soloAct(rng, pal, w, h);
        case ActPictureKind::Group: return groupAct(rng, pal, w, h);
        case ActPictureKind::Stage: return stageAct(rng, w, h);
        // Poster breaks out of the switch, and the return below also serves any kind not listed.
        case ActPictureKind::Poster: break;
    }
    return posterAct(rng, pal, w, h);
}

QImage paintStaff(int n) {
    // The separate "staff" seed keeps staff picture n unrelated to act picture n.
    Rng rng(seedFor("staff", n));
    return staffPortrait(rng, kStaff.width, kStaff.height);
}

QImage paintActNone() { return nonePortrait(kActs.width, kActs.height); }
QImage paintStaffNone() { return nonePortrait(kStaff.width, kStaff.height); }

}  // namespace pm
