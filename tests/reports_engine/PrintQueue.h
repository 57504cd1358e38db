#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private CUPS scheduler for tests, under a temporary folder, with one queue "PDFFILE" that
// writes each job to a PDF file. Changes nothing under /etc; the scheduler ends with the object.
// Points CUPS_SERVER at its socket, so Qt and the lp tools see it as the system's scheduler.
class PrintQueue {
public:
    PrintQueue();
    ~PrintQueue();

    static bool available(); // cupsd and the PDF printer description are installed
    bool start(QString* error);
    QString outputFile() const; // where the queue writes the last job
    QString spoolDir() const;   // where the scheduler keeps the jobs it was given
    // Waits until the queue has no pending jobs and the output file is complete.
    bool waitForJobs(int timeoutMs) const;
    static QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);

private:
    QTemporaryDir m_dir;
    QProcess m_cupsd;
};
