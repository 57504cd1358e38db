#pragma once

#include "reports/engine/ReportRun.h"

#include <QCoreApplication>
#include <QPointer>

class QWidget;

namespace reports::engine {

class ReportPreview;

// A report run with the destinations that need windows: the preview window and the printer.
class WindowRun : public ReportRun {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::WindowRun)

public:
    // parent: the window over which the preview appears (may be null).
    WindowRun(RunSettings settings, QWidget* parent);

    void toPrinter(int copies);
    ReportPreview* toPreview();
    // How long the preview counts pages at a time before it answers the user again; -1: its
    // own choice.
    void setPreviewSlice(int milliseconds) { m_previewSlice = milliseconds; }

private:
    QPointer<QWidget> m_parent;
    int m_previewSlice = -1;
};

} // namespace reports::engine
