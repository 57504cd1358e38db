/*
 * Sends a PDF to a CUPS queue and turns the failures it detects into a ReportError whose text is
 * meant for the user. printPdf looks the queue up, asks queueState for its present condition,
 * opens the file, and then creates a job and streams the document into it. Until the job exists a
 * failure just throws; afterwards the fail lambda has to cancel the job first, so that no
 * half-sent document stays in the queue. lastError reads the library's latest error, so it has to
 * run before a further CUPS call replaces it.
 */
#include "reports/engine/PrintJob.h"

#include "reports/engine/ReportError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cups/cups.h>
#include <iterator>
#include <memory>

namespace reports::engine {
namespace {

QString lastError()
{
    QString text = QString::fromUtf8(cupsLastErrorString()).trimmed();
    while (text.endsWith('.'))
        text.chop(1); // it goes inside our own sentence
    return text;
}

// What the queue says of itself now, asked of the scheduler: the destination list that the
// library keeps does not carry the administrator's reason.
struct QueueState {
    // The defaults let printing go on: with no answer, or with an attribute missing from it, the
    // queue counts as accepting and running, and creating the job decides.
    bool accepting = true;
    bool stopped = false;
    QString why; // the state message and reasons, for the user
};

QueueState queueState(const QByteArray& name)
{
    QueueState state;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-state-reasons", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest frees the request whatever the outcome; the response belongs to this function,
    // which releases it with ippDelete once the texts are copied into QStrings.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return state; // the job itself will say what is wrong
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-is-accepting-jobs",
                                              IPP_TAG_BOOLEAN))
        state.accepting = ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
        state.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    // Message first, then reasons: "Out of paper" with the reason media-empty-error becomes "Out
    // of paper; media-empty-error".
    QStringList said;
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        if (const QString m = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
            !m.isEmpty())
            said << m;
    // This attribute can hold several keywords. "none" is the keyword for having no reason, so it
    // must not reach the user as one.
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(a); ++i)
            if (const QString r = QString::fromUtf8(ippGetString(a, i, nullptr)); r != "none")
                said << r;
    state.why = said.join("; ");
    ippDelete(response);
    return state;
}

// Both texts go into one arg() call, which replaces them in a single pass: a "%2" inside a printer
// name is left as it is. The reason stands in mid-sentence, so it must not end in a full stop.
[[noreturn]] void refused(const QString& printer, const QString& why)
{
    //: %2 says why, as "it is stopped"
    throw ReportError(QCoreApplication::translate("reports::engine::PrintJob",
                                                  "The printer \"%1\" did not accept the "
                                                  "report: %2. Nothing was printed.")
                          .arg(printer, why));
}

} // namespace

void printPdf(const QString& printer, const QString& pdfFile, const QString& title, int copies)
{
    const QByteArray name = printer.toUtf8();
    // The destination serves as proof that the queue exists; the print calls below take the name.
    // The deleter frees it on the throwing paths too.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr),
        [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!dest)
        refused(printer, QCoreApplication::translate("reports::engine::PrintJob",
                                                      "the print server does not know it (%1)")
                             .arg(lastError()));
    const QueueState state = queueState(name);
    if (!state.accepting)
        refused(printer, state.why.isEmpty()
                             ? QCoreApplication::translate("reports::engine::PrintJob",
                                                           "it is not accepting jobs")
                             : QCoreApplication::translate("reports::engine::PrintJob",
                                                           "it is not accepting jobs (%1)")
                                   .arg(state.why));
    // A stopped queue can still accept jobs and would hold this one until somebody starts it, so
    // it is refused here and not left to print at some later time.
    if (state.stopped)
        refused(printer, state.why.isEmpty()
                             ? QCoreApplication::translate(
                                   "reports::engine::PrintJob",
                                   "it is stopped; start it again and print once more")
                             : QCoreApplication::translate(
                                   "reports::engine::PrintJob",
                                   "it is stopped (%1); start it again and print once more")
                                   .arg(state.why));

    // Opened before the job is created, so that an unreadable file leaves nothing in the queue to
    // cancel.
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QCoreApplication::translate("reports::engine::PrintJob",
                                                      "The report for the printer \"%1\" "
                                                      "cannot be read back from \"%2\": %3.")
                              .arg(printer, pdfFile, file.errorString()));
    // cupsAddOption allocates the list and copies the strings, so the temporary number may go
    // away. The list is freed before the result is checked, as refused() does not come back.
    cups_option_t* options = nullptr;
    int count = cupsAddOption("copies", QByteArray::number(copies).constData(), 0, &options);
    const QByteArray docName = title.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), docName.constData(),
                                  count, options);
    cupsFreeOptions(count, options);
    if (job == 0)
        refused(printer, QCoreApplication::translate("reports::engine::PrintJob",
                                                      "the print server refused the job (%1)")
                             .arg(lastError()));
    // For failures once the job exists. The error text is taken first, because cancelling is a
    // CUPS call of its own and would overwrite it. The lambda does not return, so the code after a
    // call to it can rely on success.
    const auto fail = [&](const QString& what) {
        const QString text = lastError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        refused(printer, QString("%1 (%2)").arg(what, text));
    };
    // HTTP_STATUS_CONTINUE means that the server is ready for the data. The final 1 marks this as
    // the job's last document, so that the job can go ahead once it is finished.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, docName.constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        fail(QCoreApplication::translate("reports::engine::PrintJob",
                                         "the print server would not take the document"));
    // Pieces of 65536 bytes keep a large report out of memory. An empty piece alone is not taken
    // for an error; the file's own error state decides.
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 16);
        if (chunk.isEmpty() && file.error() != QFile::NoError)
            fail(QCoreApplication::translate("reports::engine::PrintJob",
                                             "the report could not be read back: %1")
                     .arg(file.errorString()));
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(), size_t(chunk.size())) !=
            HTTP_STATUS_CONTINUE)
            fail(QCoreApplication::translate("reports::engine::PrintJob",
                                             "the print server stopped taking the document"));
    }
    // The IPP success codes run up to IPP_STATUS_OK_CONFLICTING, so a greater value is a failure.
    // The outcome of storing the document is known only here, after the last piece went out
    // without complaint.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_CONFLICTING)
        fail(QCoreApplication::translate("reports::engine::PrintJob",
                                         "the print server could not store the document"));
}

} // namespace reports::engine
