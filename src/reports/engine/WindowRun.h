#pragma once

#include "reports/engine/ReportRun.h"

#include <QPointer>

class QWidget;

namespace reports::engine {

class ReportPreview;

// A report run with the destinations that need windows: the preview window and the printer.
class WindowRun : public ReportRun {
public:
    // parent: the window over which the preview appears (may be null).
    WindowRun(RunSettings settings, QWidget* parent);

    void toPrinter(int copies);
    ReportPreview* toPreview();

private:
    QPointer<QWidget> m_parent;
};

} // namespace reports::engine
