// Drawing helpers shared by the picture maker's painters: a seeded random
// generator that gives the same pictures on every machine, colour schemes,
// shapes and the figure used by act and staff portraits.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace pm {

// splitmix64: small, fast and identical everywhere (the standard library's
// distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double real();                        // [0, 1)
    double uniform(double lo, double hi);  // [lo, hi)
    int range(int lo, int hi);            // lo..hi inclusive
    bool chance(double p) { return real() < p; }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(range(0, static_cast<int>(v.size()) - 1))]; }

private:
    std::uint64_t state_;
};

// A seed for picture n of a kind ("logo", "act", ...).
std::uint64_t seedFor(std::string_view kind, int n);

QColor hsv(double h, double s, double v, double a = 1.0);  // h in degrees, any value
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);
QColor darker(const QColor& c, double f);   // f in 0..1: 0 keeps, 1 black
QColor lighter(const QColor& c, double f);  // f in 0..1: 0 keeps, 1 white
double luminance(const QColor& c);
// Near-black or near-white, whichever reads better on c.
QColor inkOn(const QColor& c);

// A harmonious set of colours around one hue.
struct Palette {
    QColor bg, bg2;          // background pair
    QColor a, b, c;          // accents
    QColor ink;              // strong contrast to bg
    bool darkBackground = false;
};
Palette makePalette(Rng& rng);

QPainterPath regularPolygon(QPointF centre, double radius, int sides, double rotationDeg);
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double rotationDeg);

// Soft darkening towards the edges.
void vignette(QPainter& p, const QRectF& r, int strength);
// Fine monochrome grain, deterministic.
void grain(QImage& img, Rng& rng, int amount);

// The caption font (DejaVu Sans Bold, loaded by main()) at a pixel size.
QFont captionFont(int pixelSize, bool bold = true);
void setCaptionFamily(const QString& family);

QImage newImage(int w, int h, const QColor& fill);
// Writes a JPEG, creating nothing: the folder must exist. Returns false on failure.
bool saveJpeg(const QImage& img, const QString& path);

// ---- head-and-shoulders figure (acts and staff) ----

enum class Hair { Bald, Buzz, Short, SidePart, Long, Bob, Bun, Curly, Mohawk, Ponytail, Spiky };
enum class Outfit { Tee, VNeck, Hoodie, Leather, Suit, SuitOpen, Blouse, Turtleneck, Cardigan, Shirt };

struct Figure {
    QColor skin, hair, top, inner, accent;
    Hair hairStyle = Hair::Short;
    Outfit outfit = Outfit::Tee;
    bool sunglasses = false;
    bool glasses = false;
    bool headphones = false;
    bool beanie = false;
    bool earrings = false;
    bool shade = true;      // flat side shading
    bool silhouette = false;  // every part in `top`, no detail
};

QColor randomSkin(Rng& rng);
QColor randomHair(Rng& rng, bool dyedAllowed, bool greyAllowed);

// Draws the figure with the head centred at `head`; `s` = 1 gives a head
// 42 px wide. The body runs down past `bottom`.
void drawFigure(QPainter& p, const Figure& f, QPointF head, double s, double bottom);

}  // namespace pm
