/*
 * Supplies the helpers the painters share: a seeded random generator, colour arithmetic and
 * palettes, polygon and star outlines, vignette and grain effects, caption fonts, image creation
 * and JPEG output, and a layered head-and-shoulders figure. A picture comes out the same on every
 * run because its generator is seeded from seedFor and every helper takes its random numbers in a
 * fixed order, so reordering the draws changes the pictures. The caption family is one shared
 * string that setCaptionFamily writes and captionFont reads. drawFigure paints from back to front
 * inside one save/restore, so the order of its layers decides what covers what.
 */
#include "paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pm {

namespace {
constexpr double kPi = 3.14159265358979323846;
// A function-local static, so the default exists before its first use. There is one value for the
// whole process.
QString& captionFamily() {
    static QString family = QStringLiteral("DejaVu Sans");
    return family;
}
}  // namespace

// ---- random numbers ----

std::uint64_t Rng::next() {
    // Moves the state only by a fixed step, then scrambles a copy through xor-shift and multiply
    // rounds. Equal seeds therefore give equal sequences.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits of next() and scales them, so the result lies in [0, 1) and is never 1.
double Rng::real() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// A linear map of real(): lo 10, hi 20 and a real of 0.25 give 12.5. Reversed bounds are not
// rejected.
double Rng::uniform(double lo, double hi) { return lo + (hi - lo) * real(); }

// Both ends are inclusive: range(0, 3) has a span of 4 and returns 0..3. When hi <= lo it returns
// lo without drawing, so the generator does not advance.
int Rng::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(next() % span);
}

// The same kind and n always give the same seed, so one picture can be redrawn on its own. n is
// multiplied and xored into the hash, then one generator output is taken, so neighbouring numbers
// do not get neighbouring seeds.
std::uint64_t seedFor(std::string_view kind, int n) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the kind
    for (char c : kind) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    Rng mixer(h ^ (static_cast<std::uint64_t>(n) * 0x2545F4914F6CDD1Dull));
    return mixer.next();
}

// ---- colours ----

QColor hsv(double h, double s, double v, double a) {
    // fmod keeps the sign of h, so a negative result gets 360 added: -30 becomes 330 and 390
    // becomes 30. Saturation, value and alpha are clamped, not wrapped.
    h = std::fmod(h, 360.0);
    if (h < 0) h += 360.0;
    return QColor::fromHsvF(static_cast<float>(h / 360.0), static_cast<float>(std::clamp(s, 0.0, 1.0)),
                            static_cast<float>(std::clamp(v, 0.0, 1.0)), static_cast<float>(std::clamp(a, 0.0, 1.0)));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Each channel is a + (b - a)t, rounded, so red 200 toward 0 at t 0.25 gives 150. t is not
    // clamped.
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()), lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

// darker and lighter blend toward black or white that carries c's own alpha, so f 0.2 moves a
// fifth of the way and transparency is unchanged.
QColor darker(const QColor& c, double f) { return mix(c, QColor(0, 0, 0, c.alpha()), f); }
QColor lighter(const QColor& c, double f) { return mix(c, QColor(255, 255, 255, c.alpha()), f); }

// A weighted sum scaled to 0..1: white gives 1.0 and black gives 0.
double luminance(const QColor& c) { return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0; }

// Above 0.55 the colour counts as light and gets the near-black ink. Pure red has a luminance of
// 0.299 and gets the pale ink.
QColor inkOn(const QColor& c) { return luminance(c) > 0.55 ? QColor(28, 30, 36) : QColor(246, 244, 238); }

// Picks a base hue, one of four offset schemes for b and c, then one of three background styles.
// The draws happen in a fixed order, so a given generator state always yields the same palette,
// and ink always suits bg.
Palette makePalette(Rng& rng) {
    Palette p;
    const double h = rng.uniform(0, 360);
    double d1 = 0, d2 = 0;
    switch (rng.range(0, 3)) {
        case 0: d1 = 30; d2 = -30; break;     // analogous
        case 1: d1 = 180; d2 = 160; break;    // complementary
        case 2: d1 = 120; d2 = 240; break;    // triadic
        default: d1 = 150; d2 = 210; break;   // split complementary
    }
    const double s = rng.uniform(0.5, 0.85);
    p.a = hsv(h, s, rng.uniform(0.75, 0.95));
    // b and c multiply the base saturation by a factor of at most 1, so neither is more saturated
    // than a.
    p.b = hsv(h + d1, s * rng.uniform(0.7, 1.0), rng.uniform(0.6, 0.95));
    p.c = hsv(h + d2, s * rng.uniform(0.4, 0.9), rng.uniform(0.8, 1.0));
    switch (rng.range(0, 2)) {
        case 0:
            // Dark style: roughly opposite the base hue, with values between 0.12 and 0.38.
            p.bg = hsv(h + rng.uniform(150, 210), rng.uniform(0.3, 0.6), rng.uniform(0.12, 0.24));
            p.bg2 = hsv(h + rng.uniform(150, 210), rng.uniform(0.3, 0.7), rng.uniform(0.25, 0.38));
            p.darkBackground = true;
            break;
        case 1:
            // Light style: near the base hue, weakly saturated and bright. This branch does not
            // set darkBackground.
            p.bg = hsv(h + rng.uniform(-20, 20), rng.uniform(0.05, 0.16), rng.uniform(0.9, 0.97));
            p.bg2 = hsv(h + rng.uniform(-40, 40), rng.uniform(0.1, 0.25), rng.uniform(0.8, 0.9));
            break;
        default:
            // Mid-tone style: built around the hue of b.
            p.bg = hsv(h + d1 + rng.uniform(-15, 15), rng.uniform(0.35, 0.6), rng.uniform(0.45, 0.7));
            p.bg2 = hsv(h + d1 + rng.uniform(-40, 40), rng.uniform(0.4, 0.7), rng.uniform(0.3, 0.5));
            p.darkBackground = true;
            break;
    }
    p.ink = inkOn(p.bg);
    return p;
}

// ---- shapes ----

QPainterPath regularPolygon(QPointF centre, double radius, int sides, double rotationDeg) {
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        // Vertex i sits at rotation + 360i/sides degrees. Subtracting 90 makes the first vertex
        // point straight up in y-down coordinates, so 4 sides with rotation 0 give top, right,
        // bottom, left.
        const double a = (rotationDeg + 360.0 * i / sides - 90.0) * kPi / 180.0;
        const QPointF pt(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double rotationDeg) {
    QPainterPath path;
    // Places 2*points vertices 180/points degrees apart, alternating outer and inner radius. With
    // 5 points that is ten vertices 36° apart, with the tips on the even ones.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = (rotationDeg + 180.0 * i / points - 90.0) * kPi / 180.0;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void vignette(QPainter& p, const QRectF& r, int strength) {
    // The radius is 0.62 of the diagonal, clear up to 55% of it and then darkening to alpha
    // strength. For a 100x100 rect the radius is about 87.7, so the corners (70.7 out) sit at
    // about 81% and are partly shaded.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.62);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, strength));
    p.fillRect(r, g);
}

void grain(QImage& img, Rng& rng, int amount) {
    // Images in other formats are returned untouched. newImage produces RGB32, which qualifies.
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32) return;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // d lies in -amount..amount, and the same d is added to all three channels, so grain
            // shifts brightness without changing hue. Alpha is kept, and each pixel uses one draw,
            // row by row.
            const int d = static_cast<int>(rng.next() % static_cast<std::uint64_t>(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
        }
    }
}

void setCaptionFamily(const QString& family) { captionFamily() = family; }

QFont captionFont(int pixelSize, bool bold) {
    // The shared family is read at call time, so fonts made before setCaptionFamily keep the
    // earlier family.
    QFont f(captionFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage newImage(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Always encodes JPEG at quality 90, whatever the path's extension. Returns false when the file
// cannot be written.
bool saveJpeg(const QImage& img, const QString& path) { return img.save(path, "JPG", 90); }

// ---- the figure ----

QColor randomSkin(Rng& rng) {
    static const std::vector<QColor> tones{
        QColor(255, 224, 196), QColor(244, 205, 172), QColor(236, 192, 156), QColor(224, 172, 130),
        QColor(206, 150, 108), QColor(184, 128, 88),  QColor(160, 104, 68),  QColor(132, 84, 54),
        QColor(108, 68, 44),   QColor(86, 56, 38),
    };
    // Blends up to 30% toward a second tone, so skins fall between the listed tones. This uses two
    // picks and one uniform, in that order.
    const QColor base = rng.pick(tones);
    return mix(base, rng.pick(tones), rng.uniform(0.0, 0.3));
}

QColor randomHair(Rng& rng, bool dyedAllowed, bool greyAllowed) {
    static const std::vector<QColor> natural{
        QColor(26, 22, 20),   QColor(42, 30, 24),   QColor(62, 42, 30),  QColor(98, 64, 40),
        QColor(138, 70, 38),  QColor(196, 156, 92), QColor(226, 200, 140), QColor(120, 84, 52),
    };
    static const std::vector<QColor> grey{QColor(150, 148, 146), QColor(196, 194, 190), QColor(228, 226, 220)};
    static const std::vector<QColor> dyed{QColor(232, 102, 162), QColor(74, 122, 222), QColor(40, 168, 160),
                                          QColor(134, 84, 196),  QColor(240, 234, 224), QColor(226, 70, 60)};
    // Dyed is tried first, and grey only if dyed did not return. A false flag skips its chance()
    // call, so the flags change how many draws are used.
    if (dyedAllowed && rng.chance(0.18)) return rng.pick(dyed);
    if (greyAllowed && rng.chance(0.22)) return rng.pick(grey);
    return rng.pick(natural);
}

namespace {

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// Joins the points in order and closes the shape. An empty list gives an empty path.
QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first) p.moveTo(pt); else p.lineTo(pt);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// The region above a hairline: sides reach down to cy + side*ry; the fringe
// sits at cy + fringe*ry; `part` moves the fringe's highest point sideways.
QPainterPath aboveHairline(double cx, double cy, double rx, double ry, double side, double fringe, double part,
                           double dip) {
    QPainterPath p;
    // Reaches 3rx to each side and 3ry upward, so intersecting it with the hair volume keeps all
    // of the volume above the hairline.
    p.moveTo(cx - 3 * rx, cy - 3 * ry);
    p.lineTo(cx + 3 * rx, cy - 3 * ry);
    p.lineTo(cx + 3 * rx, cy + side * ry);
    p.lineTo(cx + 0.93 * rx, cy + side * ry);
    // dip lifts the peak above the fringe, because y grows downward. For example, fringe -0.3 and
    // dip 0.2 put the peak at cy - 0.5ry.
    p.quadTo(cx + 0.85 * rx, cy + fringe * ry, cx + part * rx, cy + (fringe - dip) * ry);
    p.quadTo(cx - 0.85 * rx, cy + fringe * ry, cx - 0.93 * rx, cy + side * ry);
    p.lineTo(cx - 3 * rx, cy + side * ry);
    p.closeSubpath();
    return p;
}

void fill(QPainter& p, const QPainterPath& path, const QColor& c) {
    p.fillPath(path, c);
}

}  // namespace

// head is the centre of the head, s scales every length, and the body runs down past bottom. With
// s 1 the head is 42 by 52 px. Layers go in this order: back hair, neck, body and outfit, long
// locks, ears and head, front hair, accessories.
void drawFigure(QPainter& p, const Figure& f, QPointF head, double s, double bottom) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const bool sil = f.silhouette;
    // In silhouette, skin and hair take the colour of top, and every detail step is skipped, so
    // the figure reads as one flat shape.
    const QColor skin = sil ? f.top : f.skin;
    const QColor hair = sil ? f.top : f.hair;
    const QColor top = f.top;
    const double cx = head.x(), cy = head.y();
    const double rx = 21 * s, ry = 26 * s;
    const double st = cy + ry + 14 * s;  // top of the shoulders
    const double w = 64 * s;

    // Back hair.
    switch (f.hairStyle) {
        case Hair::Long: {
            QPainterPath back = ellipse({cx, cy - 0.05 * ry}, 1.2 * rx, 1.1 * ry);
            QPainterPath drop;
            // This strip runs from just above the head's centre to 26s below the shoulder line, so
            // with the back ellipse it forms hair that hangs behind the shoulders.
            drop.addRoundedRect(QRectF(cx - 1.2 * rx, cy - 0.05 * ry, 2.4 * rx, st + 26 * s - cy), 8 * s, 8 * s);
            fill(p, back.united(drop), darker(hair, 0.12));
            break;
        }
        case Hair::Bob: {
            QPainterPath back = ellipse({cx, cy - 0.05 * ry}, 1.18 * rx, 1.1 * ry);
            QPainterPath drop;
            drop.addRoundedRect(QRectF(cx - 1.18 * rx, cy - 0.05 * ry, 2.36 * rx, 0.85 * ry), 5 * s, 5 * s);
            fill(p, back.united(drop), darker(hair, 0.1));
            break;
        }
        case Hair::Curly: {
            QPainterPath cloud = ellipse({cx, cy - 0.12 * ry}, 1.22 * rx, 1.08 * ry);
            // Fourteen circles spaced evenly around the edge of the cloud give the curly outline.
            for (int i = 0; i < 14; ++i) {
                const double a = 2 * kPi * i / 14;
                cloud = cloud.united(ellipse({cx + 1.18 * rx * std::cos(a), cy - 0.12 * ry + 1.02 * ry * std::sin(a)},
                                             0.36 * rx, 0.36 * rx));
            }
            fill(p, cloud, darker(hair, 0.1));
            break;
        }
        case Hair::Ponytail: {
            p.save();
            // Moves and tilts the coordinate system so the ellipse can be drawn around the origin.
            // restore undoes this before the next layer.
            p.translate(cx + 0.98 * rx, cy + 0.35 * ry);
            p.rotate(-12);
            fill(p, ellipse({0, 0}, 0.34 * rx, 0.85 * ry), darker(hair, 0.12));
            p.restore();
            break;
        }
        // The other styles have no hair behind the head.
        default:
            break;
    }

    // Neck with the chin's shadow.
    QPainterPath neck;
    // The neck runs from 0.3ry below the head's centre to 8s below st, so the head and body hide
    // both of its ends.
    neck.addRect(QRectF(cx - 9 * s, cy + 0.3 * ry, 18 * s, st - cy - 0.3 * ry + 8 * s));
    fill(p, neck, darker(skin, 0.1));
    if (!sil) {
        p.save();
        // Clipped to the neck, so the chin's shadow does not spill onto the background.
        p.setClipPath(neck);
        fill(p, ellipse({cx, cy + 0.95 * ry}, 0.6 * rx, 0.32 * ry), darker(skin, 0.28));
        p.restore();
    }

    // Body.
    QPainterPath body;
    body.moveTo(cx - w, bottom + 4);
    body.lineTo(cx - w, st + 34 * s);
    body.cubicTo(cx - w, st + 8 * s, cx - 32 * s, st, cx - 16 * s, st);
    body.lineTo(cx + 16 * s, st);
    body.cubicTo(cx + 32 * s, st, cx + w, st + 8 * s, cx + w, st + 34 * s);
    body.lineTo(cx + w, bottom + 4);
    body.closeSubpath();
    fill(p, body, top);

    if (!sil) {
        p.save();
        // Every outfit detail until restore is clipped to the body, so collars and lapels cannot
        // reach past the shoulders.
        p.setClipPath(body);
        const QColor inner = f.inner;
        const QColor trim = darker(top, 0.25);
        switch (f.outfit) {
            case Outfit::Tee: {
                fill(p, ellipse({cx, st - 2 * s}, 12 * s, 9 * s), skin);
                p.setPen(QPen(trim, 2.2 * s));
                p.setBrush(Qt::NoBrush);
                // Qt measures arcs in sixteenths of a degree. Starting at 180° and spanning 180°
                // draws the lower half, which forms the neckline.
                p.drawArc(QRectF(cx - 13 * s, st - 12 * s, 26 * s, 21 * s), 180 * 16, 180 * 16);
                p.setPen(Qt::NoPen);
                break;
            }
            case Outfit::VNeck:
                fill(p, polygon({{cx - 12 * s, st - 1}, {cx + 12 * s, st - 1}, {cx, st + 20 * s}}), skin);
                p.setPen(QPen(trim, 2 * s));
                p.drawLine(QPointF(cx - 12 * s, st - 1), QPointF(cx, st + 20 * s));
                p.drawLine(QPointF(cx + 12 * s, st - 1), QPointF(cx, st + 20 * s));
                p.setPen(Qt::NoPen);
                break;
            case Outfit::Hoodie: {
                fill(p, ellipse({cx, st - 2 * s}, 11 * s, 8 * s), skin);
                QPainterPath hood = ellipse({cx, st + 2 * s}, 25 * s, 11 * s).subtracted(ellipse({cx, st - 1 * s}, 13 * s, 8 * s));
                fill(p, hood, darker(top, 0.18));
                p.setPen(QPen(lighter(inner, 0.3), 1.8 * s, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(cx - 6 * s, st + 8 * s), QPointF(cx - 7 * s, st + 32 * s));
                p.drawLine(QPointF(cx + 6 * s, st + 8 * s), QPointF(cx + 7 * s, st + 30 * s));
                p.setPen(Qt::NoPen);
                break;
            }
            case Outfit::Leather: {
                fill(p, polygon({{cx - 13 * s, st - 1}, {cx + 13 * s, st - 1}, {cx + 4 * s, st + 40 * s}, {cx - 4 * s, st + 40 * s}}), inner);
                fill(p, ellipse({cx, st - 2 * s}, 10 * s, 7 * s), skin);
                const QColor lapel = lighter(top, 0.12);
                fill(p, polygon({{cx - 13 * s, st - 1}, {cx - 26 * s, st + 8 * s}, {cx - 6 * s, st + 38 * s}}), lapel);
                fill(p, polygon({{cx + 13 * s, st - 1}, {cx + 26 * s, st + 8 * s}, {cx + 6 * s, st + 38 * s}}), lapel);
                p.setPen(QPen(lighter(top, 0.35), 1.2 * s));
                p.drawLine(QPointF(cx + 8 * s, st + 40 * s), QPointF(cx + 10 * s, bottom + 4));
                p.setPen(Qt::NoPen);
                break;
            }
            case Outfit::Suit:
            case Outfit::SuitOpen: {
                fill(p, polygon({{cx - 14 * s, st - 2 * s}, {cx + 14 * s, st - 2 * s}, {cx, st + 46 * s}}), inner);
                const QColor collar = darker(inner, 0.08);
                fill(p, polygon({{cx - 12 * s, st - 3 * s}, {cx - 1 * s, st + 4 * s}, {cx - 8 * s, st + 10 * s}}), collar);
                fill(p, polygon({{cx + 12 * s, st - 3 * s}, {cx + 1 * s, st + 4 * s}, {cx + 8 * s, st + 10 * s}}), collar);
                // Suit draws a tie in the accent colour. SuitOpen shows a triangle of skin at the
                // collar instead.
                if (f.outfit == Outfit::Suit) {
                    fill(p, polygon({{cx - 3.5 * s, st + 2 * s}, {cx + 3.5 * s, st + 2 * s}, {cx + 2.5 * s, st + 8 * s}, {cx - 2.5 * s, st + 8 * s}}), darker(f.accent, 0.15));
                    fill(p, polygon({{cx - 2.5 * s, st + 8 * s}, {cx + 2.5 * s, st + 8 * s}, {cx + 5 * s, st + 36 * s}, {cx, st + 42 * s}, {cx - 5 * s, st + 36 * s}}), f.accent);
                } else {
                    fill(p, polygon({{cx - 6 * s, st - 3 * s}, {cx + 6 * s, st - 3 * s}, {cx, st + 9 * s}}), skin);
                }
                const QColor lapel = darker(top, 0.18);
                fill(p, polygon({{cx - 14 * s, st - 2 * s}, {cx - 24 * s, st + 14 * s}, {cx - 15 * s, st + 20 * s}, {cx - 2 * s, st + 48 * s}}), lapel);
                fill(p, polygon({{cx + 14 * s, st - 2 * s}, {cx + 24 * s, st + 14 * s}, {cx + 15 * s, st + 20 * s}, {cx + 2 * s, st + 48 * s}}), lapel);
                break;
            }
            case Outfit::Blouse: {
                fill(p, polygon({{cx - 9 * s, st - 2 * s}, {cx + 9 * s, st - 2 * s}, {cx, st + 14 * s}}), skin);
                fill(p, polygon({{cx - 10 * s, st - 3 * s}, {cx - 1 * s, st + 13 * s}, {cx - 16 * s, st + 9 * s}}), inner);
                fill(p, polygon({{cx + 10 * s, st - 3 * s}, {cx + 1 * s, st + 13 * s}, {cx + 16 * s, st + 9 * s}}), inner);
                break;
            }
            case Outfit::Turtleneck:
                break;  // the collar goes over the neck below
            case Outfit::Cardigan: {
                fill(p, polygon({{cx - 13 * s, st - 2 * s}, {cx + 13 * s, st - 2 * s}, {cx, st + 40 * s}}), inner);
                fill(p, ellipse({cx, st - 2 * s}, 9 * s, 6 * s), skin);
                p.setPen(QPen(trim, 2.4 * s));
                p.drawLine(QPointF(cx - 13 * s, st - 2 * s), QPointF(cx, st + 40 * s));
                p.drawLine(QPointF(cx + 13 * s, st - 2 * s), QPointF(cx, st + 40 * s));
                p.setPen(Qt::NoPen);
                for (int i = 0; i < 3; ++i) fill(p, ellipse({cx, st + (46 + 10 * i) * s}, 1.6 * s, 1.6 * s), trim);
                break;
            }
            case Outfit::Shirt: {
                fill(p, polygon({{cx - 7 * s, st - 2 * s}, {cx + 7 * s, st - 2 * s}, {cx, st + 11 * s}}), skin);
                const QColor collar = darker(top, 0.1);
                fill(p, polygon({{cx - 12 * s, st - 3 * s}, {cx - 1 * s, st + 8 * s}, {cx - 11 * s, st + 11 * s}}), collar);
                fill(p, polygon({{cx + 12 * s, st - 3 * s}, {cx + 1 * s, st + 8 * s}, {cx + 11 * s, st + 11 * s}}), collar);
                p.setPen(QPen(darker(top, 0.15), 1.2 * s));
                p.drawLine(QPointF(cx, st + 11 * s), QPointF(cx, bottom + 4));
                p.setPen(Qt::NoPen);
                break;
            }
        }
        if (f.shade) {  // light from the left: the far shoulder falls into shadow
            QLinearGradient g(cx + 8 * s, 0, cx + w, 0);
            g.setColorAt(0, QColor(0, 0, 0, 0));
            g.setColorAt(1, QColor(0, 0, 0, 60));
            // The gradient is clear at cx + 8s and reaches alpha 60 at the right edge of the body.
            p.fillRect(QRectF(cx + 8 * s, st - 20 * s, w, bottom - st + 30 * s), g);
        }
        p.restore();
        // Drawn after restore, so it is not clipped to the body and can cover the neck up to 12s
        // above st.
        if (f.outfit == Outfit::Turtleneck) {
            QPainterPath collar;
            collar.addRoundedRect(QRectF(cx - 12 * s, st - 12 * s, 24 * s, 17 * s), 5 * s, 5 * s);
            fill(p, collar, darker(top, 0.08));
            p.setPen(QPen(darker(top, 0.22), 1 * s));
            p.drawLine(QPointF(cx - 10 * s, st - 6 * s), QPointF(cx + 10 * s, st - 6 * s));
            p.drawLine(QPointF(cx - 10 * s, st - 1 * s), QPointF(cx + 10 * s, st - 1 * s));
            p.setPen(Qt::NoPen);
        }
    }

    // Long hair falls over the shoulders in front.
    if (f.hairStyle == Hair::Long) {
        // Drawn after the body, so the mirrored locks lie over both shoulders.
        for (int side : {-1, 1}) {
            QPainterPath lock;
            lock.moveTo(cx + side * 0.8 * rx, cy);
            lock.cubicTo(cx + side * 0.85 * rx, cy + 0.9 * ry, cx + side * 0.9 * rx, st + 10 * s, cx + side * 0.75 * rx, st + 26 * s);
            lock.lineTo(cx + side * 1.22 * rx, st + 24 * s);
            lock.cubicTo(cx + side * 1.3 * rx, st, cx + side * 1.25 * rx, cy + 0.5 * ry, cx + side * 1.18 * rx, cy);
            lock.closeSubpath();
            fill(p, lock, hair);
        }
    }

    // Ears and head.
    const QColor ear = darker(skin, 0.06);
    fill(p, ellipse({cx - 0.97 * rx, cy + 0.08 * ry}, 0.2 * rx, 0.27 * ry), ear);
    fill(p, ellipse({cx + 0.97 * rx, cy + 0.08 * ry}, 0.2 * rx, 0.27 * ry), ear);
    // The head comes after the ears and neck, so it covers the inner half of each ear and the top
    // of the neck.
    const QPainterPath headPath = ellipse({cx, cy}, rx, ry);
    fill(p, headPath, skin);
    if (f.shade && !sil) {
        p.save();
        p.setClipPath(headPath);
        // This ellipse is centred near the right edge and clipped to the head, so it darkens only
        // the right side of the face.
        fill(p, ellipse({cx + 1.05 * rx, cy + 0.1 * ry}, 0.62 * rx, 1.3 * ry), QColor(0, 0, 0, 26));
        p.restore();
    }

    // Front hair.
    const QPainterPath volume = ellipse({cx, cy - 0.07 * ry}, 1.1 * rx, 1.08 * ry);
    // Each style's hair is the part of one volume ellipse that lies above its own hairline.
    auto cap = [&](double side, double fringe, double part, double dip) {
        return volume.intersected(aboveHairline(cx, cy, rx, ry, side, fringe, part, dip));
    };
    switch (f.hairStyle) {
        case Hair::Bald:
            if (!sil) fill(p, ellipse({cx - 0.35 * rx, cy - 0.65 * ry}, 0.28 * rx, 0.14 * ry), QColor(255, 255, 255, 40));
            break;
        case Hair::Buzz:
            // Partly transparent, so the skin shows through as stubble.
            fill(p, cap(-0.05, -0.45, 0.0, 0.02), withAlpha(hair, 150));
            break;
        case Hair::Short:
            fill(p, cap(0.0, -0.42, 0.1, 0.06), hair);
            break;
        case Hair::SidePart:
            fill(p, cap(0.05, -0.3, -0.45, 0.2), hair);
            break;
        case Hair::Long:
            fill(p, cap(0.45, -0.38, 0.0, 0.18), hair);
            break;
        case Hair::Bob:
            fill(p, cap(0.4, -0.12, 0.2, 0.05), hair);
            break;
        case Hair::Bun:
            fill(p, cap(-0.05, -0.5, 0.0, 0.08), hair);
            fill(p, ellipse({cx, cy - 1.12 * ry}, 0.46 * rx, 0.42 * rx), hair);
            break;
        case Hair::Ponytail:
            fill(p, cap(-0.05, -0.5, 0.15, 0.06), hair);
            break;
        case Hair::Curly: {
            QPainterPath c = cap(0.1, -0.42, 0.0, 0.05);
            for (int i = 0; i < 7; ++i) {
                // Seven values of t run from -0.8 to 0.8. The height 0.46 - 0.12t² puts the centre
                // curl 0.46ry above cy and the outer curls about 0.38ry above it.
                const double t = -0.8 + 1.6 * i / 6.0;
                c = c.united(ellipse({cx + t * rx, cy - (0.46 - 0.12 * t * t) * ry}, 0.2 * rx, 0.2 * rx));
            }
            fill(p, c, hair);
            break;
        }
        case Hair::Mohawk: {
            fill(p, cap(-0.05, -0.45, 0.0, 0.02), withAlpha(hair, 70));
            QPainterPath strip;
            strip.addRoundedRect(QRectF(cx - 0.2 * rx, cy - 1.45 * ry, 0.4 * rx, 1.05 * ry), 0.18 * rx, 0.18 * rx);
            fill(p, strip, hair);
            break;
        }
        case Hair::Spiky: {
            QPainterPath c = cap(0.0, -0.4, 0.0, 0.05);
            for (int i = 0; i < 6; ++i) {
                // Angles run from 1.1π to 1.9π, where sine is negative, so the spikes fan out over
                // the top. Each spike rises from radius 0.9 to 1.4, with a base 0.56rx wide.
                const double a = kPi * (1.1 + 0.8 * i / 5.0);
                const QPointF base(cx + 0.9 * rx * std::cos(a), cy - 0.07 * ry + 0.95 * ry * std::sin(a));
                const QPointF tip(cx + 1.4 * rx * std::cos(a), cy - 0.07 * ry + 1.35 * ry * std::sin(a));
                const QPointF nrm(-std::sin(a) * 0.28 * rx, std::cos(a) * 0.28 * rx);
                c = c.united(polygon({base - nrm, tip, base + nrm}));
            }
            fill(p, c, hair);
            break;
        }
    }

    // Accessories.
    if (f.beanie) {
        const QColor knit = sil ? top : f.accent;
        QPainterPath hat = ellipse({cx, cy - 0.2 * ry}, 1.13 * rx, 1.0 * ry);
        QPainterPath upper;
        // The rectangle's lower edge is at cy - 0.38ry, which cuts the hat down to the upper part
        // of its ellipse.
        upper.addRect(QRectF(cx - 2 * rx, cy - 2 * ry, 4 * rx, 1.62 * ry));
        fill(p, hat.intersected(upper), knit);
        QPainterPath band;
        band.addRoundedRect(QRectF(cx - 1.14 * rx, cy - 0.6 * ry, 2.28 * rx, 0.26 * ry), 3 * s, 3 * s);
        fill(p, band, sil ? top : darker(knit, 0.18));
    }
    if (!sil && (f.sunglasses || f.glasses)) {
        const double ly = cy + 0.02 * ry;
        const QRectF left(cx - 0.82 * rx, ly - 0.17 * ry, 0.68 * rx, 0.34 * ry);
        const QRectF right(cx + 0.14 * rx, ly - 0.17 * ry, 0.68 * rx, 0.34 * ry);
        // When both flags are set, the sunglasses' frame and lenses win.
        const QColor frame = f.sunglasses ? QColor(20, 20, 22) : darker(f.accent, 0.35);
        p.setPen(QPen(frame, (f.sunglasses ? 1.4 : 1.6) * s));
        p.setBrush(f.sunglasses ? QBrush(QColor(22, 22, 26)) : QBrush(QColor(255, 255, 255, 40)));
        p.drawRoundedRect(left, 3 * s, 3 * s);
        p.drawRoundedRect(right, 3 * s, 3 * s);
        p.drawLine(QPointF(cx - 0.14 * rx, ly - 0.04 * ry), QPointF(cx + 0.14 * rx, ly - 0.04 * ry));
        // The temple arms run from the outer edge of each lens back to the ears.
        p.drawLine(QPointF(left.left(), ly - 0.05 * ry), QPointF(cx - 0.97 * rx, ly - 0.02 * ry));
        p.drawLine(QPointF(right.right(), ly - 0.05 * ry), QPointF(cx + 0.97 * rx, ly - 0.02 * ry));
        if (f.sunglasses) {
            p.setPen(QPen(QColor(255, 255, 255, 90), 1.2 * s));
            p.drawLine(QPointF(left.left() + 3 * s, left.top() + 3 * s), QPointF(left.left() + 7 * s, left.top() + 2.5 * s));
            p.drawLine(QPointF(right.left() + 3 * s, right.top() + 3 * s), QPointF(right.left() + 7 * s, right.top() + 2.5 * s));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
    }
    if (f.headphones) {
        const QColor dark = sil ? top : QColor(30, 30, 34);
        p.setPen(QPen(dark, 4 * s, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Spans 10° to 170°, so the band arches over the head.
        p.drawArc(QRectF(cx - 1.16 * rx, cy - 1.2 * ry, 2.32 * rx, 2.3 * ry), 10 * 16, 160 * 16);
        p.setPen(Qt::NoPen);
        for (int side : {-1, 1}) {
            QPainterPath cup;
            cup.addRoundedRect(QRectF(cx + side * 1.06 * rx - 0.26 * rx, cy - 0.3 * ry, 0.52 * rx, 0.62 * ry), 4 * s, 4 * s);
            fill(p, cup, dark);
            if (!sil) fill(p, ellipse({cx + side * 1.06 * rx, cy}, 0.12 * rx, 0.16 * ry), f.accent);
        }
    }
    // Skipped when headphones are drawn, because the ear cups would cover the earrings.
    if (f.earrings && !sil && !f.headphones) {
        fill(p, ellipse({cx - 0.98 * rx, cy + 0.42 * ry}, 2.2 * s, 2.2 * s), QColor(232, 196, 92));
        fill(p, ellipse({cx + 0.98 * rx, cy + 0.42 * ry}, 2.2 * s, 2.2 * s), QColor(232, 196, 92));
    }
    // Returns the caller's pen, brush and render hints.
    p.restore();
}

}  // namespace pm
