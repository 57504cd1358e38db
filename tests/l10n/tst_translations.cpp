// The programs follow the session's language: Qt's own texts and ours, with English as the
// source and the fallback; and the translators' files hold every source text, translated.

#include "l10n/Translations.h"
#include "PseudoWalk.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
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

// Shared by main, which recognises the argument, and textsUnder, which passes it to the child.
const char ShowTexts[] = "--show-texts";

// Run in a child process, because the session's language is read once, at start-up.
int showTexts(int argc, char** argv)
{
    // A message box is a widget and needs the application object to exist first.
    QApplication application(argc, argv);
    l10n::installTranslations();
    // The box is never shown. Asking it for its Yes button is enough to get the text from Qt's own
    // translation, beside ours in the third line.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QTextStream out(stdout);
    // Three lines in the order that the expected lists use: the language, Qt's text, our text.
    out << l10n::installedLanguage() << '\n'
        << box.button(QMessageBox::Yes)->text() << '\n'
        << QCoreApplication::translate("items::ItemEditor", "&Save") << '\n';
    return 0;
}

// Starts this same program again under the given settings and returns the lines it printed. A
// child that does not start, hangs or fails gives an empty list, which no expected list equals.
QStringList textsUnder(const QStringList& environment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tester's own locale settings must not leak into a row. An inherited LC_ALL, for example,
    // would override the LANG that the row sets.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    // The name is what stands before the first = and the value is everything after it, so a path
    // that contains a further = stays whole.
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {ShowTexts});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    // The last line break leaves an empty piece at the end, which is dropped here. A text printed
    // as an empty line would vanish too and make the list shorter.
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct TsMessage {
    QString context, source, comment;
    // Stays false when a message has no translation element at all, so such a message counts as
    // open.
    bool finished = false;
    bool plural = false;
    // The three parts together identify a message. The separator keeps the context "ab" with the
    // source "c" apart from "a" with "bc".
    QString key() const { return context + '\x1f' + source + '\x1f' + comment; }
};

// Reads a .ts file as a stream and fills in the last message as its child elements arrive. An
// unreadable or malformed file gives an empty list.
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
            // The name stands once at the head of a context, so it is kept and copied into every
            // message until the next one.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, false, xml.attributes().value("numerus") == u"yes"});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"comment" && !messages.isEmpty()) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            // The type attribute marks entries that are unfinished, vanished or obsolete. Whatever
            // its value, the entry does not count as translated.
            const bool marked = !xml.attributes().value("type").isEmpty();
            // a plural's forms are child elements; every one of them must be written
            const QString text =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            messages.last().finished = !marked && !text.isEmpty();
        }
    }
    // What was read before an XML error is thrown away, so half a file is not taken for a whole
    // one.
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
    void aFileNamedByTheEnvironmentWins();
    void thePseudoWalkFindsWhatEscapedTheTranslation();
};

void TestTranslations::followsTheSessionLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("texts");
    const QStringList english{"en", "&Yes", "&Save"};
    const QStringList german{"de", "&Ja", "&Speichern"};
    const QStringList french{"fr", "&Oui", "&Enregistrer"};
    // LANGUAGE is stronger than LANG, so the English locale does not matter here.
    QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=en_US.UTF-8"} << german;
    QTest::newRow("LANGUAGE=fr") << QStringList{"LANGUAGE=fr", "LANG=fr_FR.UTF-8"} << french;
    // There is no Austrian file, so the plain German one has to serve, and likewise the French one
    // for fr_CA below.
    QTest::newRow("LANG=de_AT") << QStringList{"LANG=de_AT.UTF-8"} << german;
    QTest::newRow("LC_MESSAGES=fr_CA") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_CA.UTF-8"}
                                       << french;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"}
                                      << french;
    // English first is a choice, not a missing translation
    QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << english;
    // no translation of ours: English throughout, not Qt's Spanish buttons beside English text
    QTest::newRow("LANGUAGE=es") << QStringList{"LANGUAGE=es", "LANG=es_ES.UTF-8"} << english;
    // Spanish is passed over because we have no translation for it, and the next language in the
    // list is taken.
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
    // the English file holds the plural forms alone
    QTest::newRow("en") << "en";
}

// lupdate over the sources into a fresh file: every text there must stand translated in one of
// the language's files, and nothing may stand there that the sources no longer have.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    // An English source text is its own translation, except where a number needs a singular and a
    // plural form. For English the files may therefore even be missing.
    const bool pluralsOnly = language == u"en";
    const QStringList files = translationFiles(language);
    QVERIFY2(pluralsOnly || !files.isEmpty(),
             qPrintable("no translators' files for " + language));

    QTemporaryDir dir;
    const QString fresh = dir.filePath("all_" + language + ".ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral(KESTROVA_LUPDATE),
                  {"-silent", "-locations", "none", "-I", QStringLiteral(KESTROVA_SOURCE_DIR "/src"),
                   QStringLiteral(KESTROVA_SOURCE_DIR "/src"), "-ts", fresh});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    QList<TsMessage> sources = messagesOf(fresh);
    // messagesOf answers a file it cannot read with an empty list. Without this check the
    // comparison below would find nothing open and pass.
    QVERIFY(!sources.isEmpty());
    // With the other messages dropped, an English file that holds an ordinary text is reported
    // below as no longer in the sources.
    if (pluralsOnly)
        sources.removeIf([](const TsMessage& m) { return !m.plural; });

    // The files of one language are thrown together, so it does not matter which of them holds a
    // text.
    QHash<QString, TsMessage> written;
    for (const QString& file : files)
        for (const TsMessage& m : messagesOf(file))
            written.insert(m.key(), m);

    QStringList open;
    QSet<QString> used;
    // A key that no file has gives a default TsMessage, whose finished is false. One test thus
    // catches both missing and unfinished entries.
    for (const TsMessage& m : sources) {
        used.insert(m.key());
        if (!written.value(m.key()).finished)
            open << m.context + ": " + m.source;
    }
    QVERIFY2(open.isEmpty(),
             qPrintable("not translated into " + language + ":\n" + open.join('\n') +
                        "\nRun cmake --build build --target update_translations, then write "
                        "each new entry's translation into translations/*_" + language + ".ts."));
    // The opposite direction: entries whose key lupdate did not find. Those that a file keeps
    // marked as vanished are listed too, because messagesOf reads them like the others.
    QStringList gone;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (!used.contains(it.key()))
            gone << it->context + ": " + it->source;
    QVERIFY2(gone.isEmpty(), qPrintable("no longer in the sources:\n" + gone.join('\n')));
}

// A translator trying a file before it is installed, and the tests' pseudo-language.
void TestTranslations::aFileNamedByTheEnvironmentWins()
{
    const QStringList texts =
        textsUnder({"KESTROVA_TRANSLATION_FILE=" + pseudo::qmPath(), "LANGUAGE=de"});
    QCOMPARE(texts.size(), 3);
    // German was asked for in LANGUAGE, but the file named in the environment is used and the
    // language is reported as English.
    QCOMPARE(texts[0], QStringLiteral("en"));
    QVERIFY2(pseudo::isMarked(texts[1]) && pseudo::isMarked(texts[2]), qPrintable(texts.join(' ')));
    QVERIFY(!texts[2].contains("Save"));
}

void TestTranslations::thePseudoWalkFindsWhatEscapedTheTranslation()
{
    pseudo::install();
    QWidget window;
    window.setObjectName("walked");
    window.setWindowTitle(QCoreApplication::translate("items::ItemEditor", "&Save"));
    // The layout hands the widgets added to it to the window, which deletes them when it goes out
    // of scope.
    auto* layout = new QVBoxLayout(&window);
    auto* translated = new QPushButton(QCoreApplication::translate("items::ItemEditor", "&Cancel"));
    // Left out of the translation on purpose, as the one text the walk must find.
    auto* plain = new QPushButton(QStringLiteral("&Send"));
    plain->setObjectName("plain");
    auto* tight = new QLabel(QCoreApplication::translate("items::ItemEditor", "&Save"));
    tight->setObjectName("tight");
    // At a third of the width it asks for, the label cannot show its whole text, which gives
    // clippedTexts its one finding.
    tight->setFixedWidth(tight->sizeHint().width() / 3);
    layout->addWidget(translated);
    layout->addWidget(plain);
    layout->addWidget(tight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(pseudo::untranslatedTexts(&window), QStringList{"walked > plain: &Send"});
    // A text passed as allowed is no longer reported.
    QCOMPARE(pseudo::untranslatedTexts(&window, {"&Send"}), QStringList{});
    QCOMPARE(pseudo::clippedTexts(&window).size(), 1);
    QVERIFY(pseudo::clippedTexts(&window).first().startsWith("walked > tight: "));
    // "&Save" is no buddy's label: only the buttons' keys count, &C and &S
    QCOMPARE(pseudo::mnemonicClashes(&window), QStringList{});
    // Now the plain button has the key C as well, the same as the translated Cancel button.
    plain->setText(QStringLiteral("&Close"));
    QCOMPARE(pseudo::mnemonicClashes(&window).size(), 1);
    pseudo::installLanguage("en");
}

// Written by hand instead of QTEST_MAIN, because the child's argument has to be caught before Qt
// Test reads the command line and rejects it as unknown.
int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], ShowTexts) == 0)
        return showTexts(argc, argv);
    QApplication application(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
