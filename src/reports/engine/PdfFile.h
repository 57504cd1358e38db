#pragma once

#include "reports/engine/PageModel.h"

#include <QString>
#include <functional>

namespace reports::engine {

// Writes the pages as a PDF file that replaces the previous one only once it is complete.
void writePdf(const PagedReport& report, const QString& title, const QString& path,
              const std::function<void(int)>& progress = {});
// The same for pages that produce hands to its sink one at a time; shape gives the grid's size.
void writePdf(const PagedReport& shape, const QString& title, const QString& path,
              const std::function<void(const PageSink&)>& produce);

} // namespace reports::engine
