// kestrova-import on files written to hurt: archives that inflate without end, values of a
// hundred megabytes, documents that name other files. Each file is built here; the command's
// peak memory is read from the kernel when it ends, and the catalogue must stay as it was.

#include "ImportHarness.h"
#include "TestCatalog.h"

#include <QFile>
#include <QTest>
#include <cstring>
#include <zip.h>

namespace {

// 102400 KB. The generated inputs unfold to 100 MB or more, so a program that held one of them
// whole would go over the limit.
constexpr long PeakLimitKb = 100 * 1024;

// The bound holds for the program as it ships. AddressSanitizer keeps freed memory in
// quarantine and pads every allocation, so its peaks say nothing about it.
void checkPeak(long kilobytes)
{
#ifdef __SANITIZE_ADDRESS__
    qInfo("peak not checked under AddressSanitizer: %ld KB", kilobytes);
#else
    // A failure here returns from checkPeak only; the calling test is marked as failed but still
    // goes on to compare the catalogue.
    QVERIFY2(kilobytes < PeakLimitKb, qPrintable(QString("%1 KB").arg(kilobytes)));
#endif
}

// tellico.xml made as it is read: head, then body repeated up to size bytes, then tail; never
// held whole.
struct Generated {
    QByteArray head, body, tail;
    // size counts the bytes of the repeated body alone, while at is the position across head, body
    // and tail together.
    qint64 size = 0;
    qint64 at = 0;
};

// The callback through which libzip pulls the entry's content; state is the Generated passed to
// zip_source_function.
zip_int64_t generate(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* g = static_cast<Generated*>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Opening rewinds, so the source can be read again from its start.
        g->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 total = g->head.size() + g->size + g->tail.size();
        qint64 n = 0;
        auto* out = static_cast<char*>(data);
        // Fills the buffer or stops at the end of the tail. Once everything is delivered n stays
        // 0, which tells libzip that the data has ended.
        while (n < qint64(len) && g->at < total) {
            char c;
            // With a head of 10 bytes, the body "ab" and size 5, positions 10 to 14 give a, b, a,
            // b, a and position 15 is the first byte of the tail. The last repetition may thus be
            // cut short.
            if (g->at < g->head.size())
                c = g->head[g->at];
            else if (g->at < g->head.size() + g->size)
                c = g->body[(g->at - g->head.size()) % g->body.size()];
            else
                c = g->tail[g->at - g->head.size() - g->size];
            out[n++] = c;
            ++g->at;
        }
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        // No field is marked as valid, so the length is not announced and libzip finds it out by
        // reading.
        zip_stat_init(st);
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
        // Nothing to release: the Generated belongs to the caller.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Seeking is not among the commands, so the source is read forwards only. The -1 ends the
        // argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        return -1;
    }
}

bool writeBomb(const QString& path, Generated& g)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    // Only the address of g is kept. The content is generated during zip_close, so g must stay
    // alive until that returns.
    zip_source_t* src = zip_source_function(z, generate, &g);
    if (!src || zip_file_add(z, "tellico.xml", src, 0) < 0) {
        zip_discard(z);
        return false;
    }
    // Deflate shrinks by about 1030 to 1 at best, which brings 512 MB to roughly half a megabyte;
    // the test demands an archive below 1 MB.
    zip_set_file_compression(z, 0, ZIP_CM_DEFLATE, 9);
    return zip_close(z) == 0;
}

const QByteArray TellicoHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<tellico syntaxVersion=\"11\">\n"
                               " <collection title=\"B\" type=\"2\">\n";

} // namespace

// The tests share one pattern: build the file beside a fresh catalogue, close the catalogue, hash
// it, run the importer, then expect exit code 1 and the same hash.
class BoundsTest : public QObject {
    Q_OBJECT
private slots:
    void inflatingArchive_data();
    void inflatingArchive();
    void hugeCsvValue();
    void documentsThatNameOtherFiles_data();
    void documentsThatNameOtherFiles();
};

// The first row is a single value far beyond the limit for values. In the second each value is
// short, so only the limit on the whole archive can stop it.
void BoundsTest::inflatingArchive_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("megabytes");
    QTest::addRow("one value of half a gigabyte")
        << TellicoHead + "  <entry id=\"1\"><title>A</title><comments>" << QByteArray("A")
        << 512;
    QTest::addRow("entries without end")
        << TellicoHead << QByteArray("<entry id=\"1\"><title>Same</title></entry>\n") << 160;
}

void BoundsTest::inflatingArchive()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(int, megabytes);
    TestCatalog c;
    Generated g{head, body, "</comments></entry></collection></tellico>\n",
                qint64(megabytes) << 20};
    QVERIFY(writeBomb(c.dir() + "/bomb.tc", g));
    const qint64 archive = QFile(c.dir() + "/bomb.tc").size();
    // The shift binds tighter than the comparison, so the bound is 1048576 bytes.
    QVERIFY2(archive < 1 << 20, qPrintable(QString::number(archive)));
    qInfo("the archive has %lld bytes and inflates to %d MB", archive, megabytes);
    // Closed before hashing, so that the test's own connection does not touch the file between the
    // two hashes.
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());

    const Peak p = runMeasured("kestrova-import", {"--media-type", "P", "bomb.tc"}, c.dir());
    // Code 1 is an orderly refusal; a crash would give -1. For the single value, 50 times an
    // archive of about half a megabyte is some 25 MB, so the 8 MB limit for values is met first.
    QCOMPARE(p.code, 1);
    // the value is refused before the archive's limit is reached
    QVERIFY2(p.err.contains(body == "A" ? QString("bomb.tc:4: XML: a value is longer than 8 MB")
                                        : QString(": file: tellico.xml inflates to more than 50 "
                                                  "times the archive's size (at most 512 MB)")),
             qPrintable(p.err.right(2000)));
    qInfo("peak memory of kestrova-import: %ld KB", p.kilobytes);
    checkPeak(p.kilobytes);
    QCOMPARE(fileHash(c.path()), before);
}

void BoundsTest::hugeCsvValue()
{
    TestCatalog c;
    {
        // The inner block closes the file at its end, so everything is on disk before the importer
        // opens it.
        QFile f(c.dir() + "/huge.csv");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Title,Memo\nA,\"");
        // One block of 1 MB written a hundred times makes the value without the test holding 100
        // MB itself.
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(f.write(block), block.size());
        // The quote is closed properly, which leaves the length as the only reason to refuse the
        // value.
        f.write("\"\n");
    }
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());
    const Peak p = runMeasured("kestrova-import", {"--media-type", "P", "--kind", "Book",
                                                   "huge.csv"},
                               c.dir());
    QCOMPARE(p.code, 1);
    // The first block alone is exactly 1048576 characters, so the limit is passed as the second
    // begins.
    QVERIFY2(p.err.startsWith("huge.csv:2: CSV: a value is longer than 1048576 characters"),
             qPrintable(p.err));
    qInfo("peak memory of kestrova-import: %ld KB", p.kilobytes);
    checkPeak(p.kilobytes);
    QCOMPARE(fileHash(c.path()), before);
}

void BoundsTest::documentsThatNameOtherFiles_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");
    // The title uses &x;, and each row declares that entity in its own way.
    const QByteArray body = "<tellico syntaxVersion=\"11\"><collection type=\"2\"><entry id=\"1\">"
                            "<title>&x;</title></entry></collection></tellico>\n";
    QTest::addRow("a file of the system")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [\n<!ENTITY x SYSTEM "
           "\"file:///etc/passwd\">\n]>\n" + body
        << "t.xml:4: XML: the document declares the entity \"x\" as the outside resource "
           "file:///etc/passwd; a Tellico file names no other file, and the import reads none";
    QTest::addRow("a web address")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [<!ENTITY x SYSTEM "
           "\"http://example.invalid/x\">]>\n" + body
        << "t.xml:2: XML: the document declares the entity \"x\" as the outside resource";
    // Ten times ten characters is only 100, so the refusal comes from declaring entities at all
    // and not from their size. The message names "y", the first one declared.
    QTest::addRow("entities that multiply")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [<!ENTITY y \"yyyyyyyyyy\"><!ENTITY x "
           "\"&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;\">]>\n" + body
        << "t.xml:2: XML: the document declares entities (\"y\"); a Tellico file declares none";
}

void BoundsTest::documentsThatNameOtherFiles()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/t.xml", xml));
    // The same document again inside a zip, so both ways of reading it must refuse it alike.
    QVERIFY(writeTellicoZip(c.dir() + "/t.tc", xml));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());
    Run r = importer({"--media-type", "P", "t.xml"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith(expected), qPrintable(r.err));
    r = importer({"--media-type", "P", "t.tc"}, c.dir());
    QCOMPARE(r.code, 1);
    // Only the file name differs between the two messages. replace changes the string in place,
    // hence the copy.
    QVERIFY2(r.err.startsWith(QString(expected).replace("t.xml", "t.tc")), qPrintable(r.err));
    QCOMPARE(fileHash(c.path()), before);
}

// These tests show no windows, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(BoundsTest)
#include "tst_bounds.moc"
