#pragma once

#include "reports/engine/PageModel.h"

#include <QString>
#include <functional>

namespace reports::engine {

// Writes the pages as a PDF file that replaces the previous one only once it is complete.
void writePdf(const PagedReport& report, const QString& title, const QString& path,
              const std::function<void(int)>& progress = {});
// The same for pages that produce hands to its sink one at a time; shape gives the grid's size.
// Texts of the pages that wait for the total (a footer laid out with Paginator::TotalLater)
// are drawn at the end, as laterText(page index, total) gives them.
void writePdf(const PagedReport& shape, const QString& title, const QString& path,
              const std::function<void(const PageSink&)>& produce,
              const std::function<QString(int index, int total)>& laterText = {});

} // namespace reports::engine
