/*
 * Converts between pixels and twips by the primary screen's logical DPI, or 96 without one: 1440 /
 * 96 gives 15 twips per pixel.
 */
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace toolkit {

double twipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double pixelsFromTwips(double twips) { return twips / twipsPerPixel(); }
double twipsFromPixels(double pixels) { return pixels * twipsPerPixel(); }

} // namespace toolkit
