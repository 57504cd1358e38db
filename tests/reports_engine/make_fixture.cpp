// Writes the report tests' fixture catalogue to DIR/Media.mdb, for looking at reports by hand
// (kestrova-report --pdf) and for screenshots.

#include "EngineFixture.h"
#include "TestCatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make-report-fixture DIR\n", stderr);
        return 2;
    }
    const QString target = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath("Media.mdb");
    TestCatalog catalog;
    EngineFixture::fill(catalog);
    app::CatalogDb->close();
    QFile::remove(target);
    if (!QFile::copy(catalog.path(), target)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
