#include "FuzzEntries.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays the fuzzers' committed corpora through the same entry points in the ordinary build,
// so every input that once found new paths stays a regression test. An entry point aborts on a
// crash or a broken invariant, which fails this test with the file's name in the log.
class TestFuzzReplay : public QObject {
    Q_OBJECT
private slots:
    void everyTargetHasCorpus();
    void replay_data();
    void replay();
};

void TestFuzzReplay::everyTargetHasCorpus()
{
    for (const auto& t : fuzz::targets()) {
        const QDir dir(QString(KESTROVA_FUZZ_CORPUS_DIR) + '/' + t.name);
        QVERIFY2(!dir.entryList(QDir::Files).isEmpty(), t.name);
    }
}

void TestFuzzReplay::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");
    for (const auto& t : fuzz::targets()) {
        const QDir dir(QString(KESTROVA_FUZZ_CORPUS_DIR) + '/' + t.name);
        for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
            QTest::addRow("%s/%s", t.name, qPrintable(f)) << QString(t.name) << dir.filePath(f);
    }
}

void TestFuzzReplay::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, file);
    const fuzz::Target* t = fuzz::findTarget(qPrintable(target));
    QVERIFY(t);
    QFile f(file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray input = f.readAll();
    t->run(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
