#include "desktop/GraphicalSession.h"

#include <cstdio>
#include <cstring>

namespace desktop {

QString graphicalSessionProblem(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return QStringLiteral("needs a graphical session: DISPLAY or WAYLAND_DISPLAY is not set");
}

bool reportMissingGraphicalSession(const char* program, int argc, char** argv)
{
    const QString problem = graphicalSessionProblem(argc, argv);
    if (problem.isEmpty())
        return false;
    std::fprintf(stderr, "%s: %s\n", program, problem.toLocal8Bit().constData());
    return true;
}

} // namespace desktop
