#include "reports/ReportCommands.h"

namespace reports {

// Placeholder until the destination and selection dialogs land.
void RunReportCommand(const ReportCommand&, engine::ReportControl*, QWidget*) {}

} // namespace reports
