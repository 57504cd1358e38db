#include "toolkit/Form.h"

// Linked into every test: a window name that nothing is registered under stops the test at
// once, in release builds too, where the program itself only logs it.
namespace {
void failOnUnknownName(const QString& name)
{
    qFatal("No window is registered under the name \"%s\"", qPrintable(name));
}
const bool installed = (toolkit::Forms::setUnknownNameHandler(failOnUnknownName), true);
} // namespace
