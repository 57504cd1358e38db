#pragma once

class QScreen;

namespace toolkit {

// Positions in the program's code are in twips (1/1440 inch); this is the one conversion.
double twipsPerPixel();
double pixelsFromTwips(double twips);
double twipsFromPixels(double pixels);

} // namespace toolkit
