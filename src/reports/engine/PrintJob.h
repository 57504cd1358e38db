#pragma once

#include <QString>

namespace reports::engine {

// Hands a finished PDF file of the program's own to a CUPS queue as one job: printing makes
// the same file as Export PDF and the report to a PDF file. Before sending it asks the queue
// whether it takes jobs now. Throws ReportError, naming the printer and the scheduler's reason,
// for every way the job can fail: a queue that rejects jobs or is stopped, a job the scheduler
// refuses, a document it cannot store (a full spool); the job is then not printed.
void printPdf(const QString& printer, const QString& pdfFile, const QString& title, int copies);

} // namespace reports::engine
