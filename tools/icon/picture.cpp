#include "picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The symbol in units of the disc's radius, origin at the disc's centre, y downwards.
constexpr double kRingRadius = 0.52;
constexpr double kGapHalfAngle = 40.0 * kPi / 180.0; // opening of the ring, from straight up
constexpr double kBarTop = -0.74;
constexpr double kBarBottom = -0.17;

// Where the disc sits, in units of the image's size.
struct Layout {
    double centreX, centreY, radius;
};
constexpr Layout kReflectedLayout = {0.5, 0.405, 0.365};
constexpr Layout kCutOutLayout = {0.5, 0.5, 0.47};

// The reflection: mirrored below a line just under the disc, squashed, fading out.
constexpr double kMirrorGap = 0.016;
constexpr double kReflectionSquash = 0.6;
constexpr double kReflectionAlpha = 0.6;
constexpr double kReflectionLength = 0.85; // share of the space below the line where it fades

double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// Coverage of a shape at a pixel from its signed distance (negative inside), both in the same
// units as `pixel`, which is one pixel's width.
double Coverage(double distance, double pixel) { return Clamp01(0.5 - distance / pixel); }

double DiscDistance(double x, double y) { return std::hypot(x, y) - 1.0; }

// The disc is black with a faint sheen from above, so that it does not look flat.
double DiscGrey(double x, double y) {
    double light = Clamp01(1 - std::hypot(x, y + 0.75) / 1.5);
    return 0.2 * light * light;
}

double SymbolDistance(double x, double y, double stroke) {
    double half = stroke / 2;
    // The ring, with round ends where it opens at the top.
    double ring;
    double fromTop = std::atan2(std::fabs(x), -y);
    if (fromTop > kGapHalfAngle) {
        ring = std::fabs(std::hypot(x, y) - kRingRadius) - half;
    } else {
        double endX = kRingRadius * std::sin(kGapHalfAngle);
        double endY = -kRingRadius * std::cos(kGapHalfAngle);
        ring = std::hypot(std::fabs(x) - endX, y - endY) - half;
    }
    // The bar through the gap, round-capped.
    double along = std::min(kBarBottom, std::max(kBarTop, y));
    double bar = std::hypot(x, y - along) - half;
    return std::min(ring, bar);
}

struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;
};

void Over(Premultiplied& under, double grey, double alpha) {
    under.r = grey * alpha + under.r * (1 - alpha);
    under.g = grey * alpha + under.g * (1 - alpha);
    under.b = grey * alpha + under.b * (1 - alpha);
    under.a = alpha + under.a * (1 - alpha);
}

std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); }

Rgba Straight(const Premultiplied& p) {
    if (p.a <= 0) return {0, 0, 0, 0};
    std::uint8_t a = Byte(p.a);
    if (a == 0) return {0, 0, 0, 0};
    return {Byte(p.r / p.a), Byte(p.g / p.a), Byte(p.b / p.a), a};
}

} // namespace

Picture DrawReflectedPicture(int size) {
    const Layout& l = kReflectedLayout;
    const double stroke = 0.16;
    const double pixel = 1.0 / (size * l.radius); // one pixel in disc units
    const double mirror = l.centreY + l.radius + kMirrorGap;
    Picture picture(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double u = (x + 0.5) / size, v = (y + 0.5) / size;
            double dx = (u - l.centreX) / l.radius, dy = (v - l.centreY) / l.radius;
            Premultiplied p;
            if (v > mirror) {
                double t = (v - mirror) / (1 - mirror);
                double fade = Clamp01(1 - t / kReflectionLength);
                double sourceY = mirror - (v - mirror) / kReflectionSquash;
                double ry = (sourceY - l.centreY) / l.radius;
                // Softer the further it lies from the disc.
                double soft = pixel / kReflectionSquash * (1.5 + 6 * t);
                double disc = Coverage(DiscDistance(dx, ry), soft);
                double symbol = Coverage(SymbolDistance(dx, ry, stroke), soft);
                double grey = symbol + (1 - symbol) * DiscGrey(dx, ry);
                Over(p, grey, disc * kReflectionAlpha * fade * fade);
            }
            Over(p, DiscGrey(dx, dy), Coverage(DiscDistance(dx, dy), pixel));
            Over(p, 1.0, Coverage(SymbolDistance(dx, dy, stroke), pixel));
            picture[y * size + x] = Straight(p);
        }
    }
    return picture;
}

Picture DrawCutOutPicture(int size) {
    const Layout& l = kCutOutLayout;
    const double stroke = 0.18;
    const double pixel = 1.0 / (size * l.radius);
    Picture picture(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double dx = ((x + 0.5) / size - l.centreX) / l.radius;
            double dy = ((y + 0.5) / size - l.centreY) / l.radius;
            double disc = Coverage(DiscDistance(dx, dy), pixel);
            double symbol = Coverage(SymbolDistance(dx, dy, stroke), pixel);
            bool opaque = disc * (1 - symbol) >= 0.5;
            std::uint8_t grey = Byte(DiscGrey(dx, dy));
            picture[y * size + x] = opaque ? Rgba{grey, grey, grey, 255} : Rgba{0, 0, 0, 0};
        }
    }
    return picture;
}
