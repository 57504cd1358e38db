// The programs follow the session's language: Qt's own texts and ours, with English as the
// source and the fallback; and the translators' files hold every source text, translated.

#include "l10n/Translations.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const char ShowTexts[] = "--show-texts";

// Run in a child process, because the session's language is read once, at start-up.
int showTexts(int argc, char** argv)
{
    QApplication application(argc, argv);
    l10n::installTranslations();
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QTextStream out(stdout);
    out << l10n::installedLanguage() << '\n'
        << box.button(QMessageBox::Yes)->text() << '\n'
        << QCoreApplication::translate("items::ItemEditor", "&Save") << '\n';
    return 0;
}

QStringList textsUnder(const QStringList& environment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {ShowTexts});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct TsMessage {
    QString context, source, comment;
    bool finished = false;
    QString key() const { return context + '\x1f' + source + '\x1f' + comment; }
};

QList<TsMessage> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, false});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"comment" && !messages.isEmpty()) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            const bool marked = !xml.attributes().value("type").isEmpty();
            // a plural's forms are child elements; every one of them must be written
            const QString text =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            messages.last().finished = !marked && !text.isEmpty();
        }
    }
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

// The translators' files of one language: one per library of src/.
QStringList translationFiles(const QString& language)
{
    const QDir dir(QStringLiteral(KESTROVA_SOURCE_DIR "/translations"));
    QStringList files;
    for (const QString& name : dir.entryList({"*_" + language + ".ts"}, QDir::Files))
        files << dir.absoluteFilePath(name);
    return files;
}

}

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void followsTheSessionLanguage_data();
    void followsTheSessionLanguage();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TestTranslations::followsTheSessionLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("texts");
    const QStringList english{"en", "&Yes", "&Save"};
    const QStringList german{"de", "&Ja", "&Speichern"};
    const QStringList french{"fr", "&Oui", "&Enregistrer"};
    QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=en_US.UTF-8"} << german;
    QTest::newRow("LANGUAGE=fr") << QStringList{"LANGUAGE=fr", "LANG=fr_FR.UTF-8"} << french;
    QTest::newRow("LANG=de_AT") << QStringList{"LANG=de_AT.UTF-8"} << german;
    QTest::newRow("LC_MESSAGES=fr_CA") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_CA.UTF-8"}
                                       << french;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"}
                                      << french;
    // English first is a choice, not a missing translation
    QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << english;
    // no translation of ours: English throughout, not Qt's Spanish buttons beside English text
    QTest::newRow("LANGUAGE=es") << QStringList{"LANGUAGE=es", "LANG=es_ES.UTF-8"} << english;
    QTest::newRow("LANGUAGE=es:fr") << QStringList{"LANGUAGE=es:fr", "LANG=es_ES.UTF-8"} << french;
    QTest::newRow("C") << QStringList{"LANG=C"} << english;
}

void TestTranslations::followsTheSessionLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, texts);
    QCOMPARE(textsUnder(environment), texts);
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

// lupdate over the sources into a fresh file: every text there must stand translated in one of
// the language's files, and nothing may stand there that the sources no longer have.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QStringList files = translationFiles(language);
    QVERIFY2(!files.isEmpty(), qPrintable("no translators' files for " + language));

    QTemporaryDir dir;
    const QString fresh = dir.filePath("all_" + language + ".ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral(KESTROVA_LUPDATE),
                  {"-silent", "-locations", "none", "-I", QStringLiteral(KESTROVA_SOURCE_DIR "/src"),
                   QStringLiteral(KESTROVA_SOURCE_DIR "/src"), "-ts", fresh});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    const QList<TsMessage> sources = messagesOf(fresh);
    QVERIFY(!sources.isEmpty());

    QHash<QString, TsMessage> written;
    for (const QString& file : files)
        for (const TsMessage& m : messagesOf(file))
            written.insert(m.key(), m);

    QStringList open;
    QSet<QString> used;
    for (const TsMessage& m : sources) {
        used.insert(m.key());
        if (!written.value(m.key()).finished)
            open << m.context + ": " + m.source;
    }
    QVERIFY2(open.isEmpty(),
             qPrintable("not translated into " + language + ":\n" + open.join('\n') +
                        "\nRun cmake --build build --target update_translations, then write "
                        "each new entry's translation into translations/*_" + language + ".ts."));
    QStringList gone;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (!used.contains(it.key()))
            gone << it->context + ": " + it->source;
    QVERIFY2(gone.isEmpty(), qPrintable("no longer in the sources:\n" + gone.join('\n')));
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], ShowTexts) == 0)
        return showTexts(argc, argv);
    QCoreApplication application(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
