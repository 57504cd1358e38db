// The PDF writer's fonts against a corpus of faces from Debian's font packages: TrueType
// (Liberation, DejaVu), CFF (Noto CJK, Nimbus), a variable face (Inter) and a colour-emoji
// face (Noto Color Emoji). Each file goes to Poppler and Ghostscript, which must read it
// without complaint, draw it and give its text back, and pdffonts tells how each face travels.
// KESTROVA_KEEP_PDFS=1 keeps the files, in a pdffonts-* folder of the temporary directory.

#include "reports/engine/PdfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <map>

using namespace reports::engine;

namespace {

constexpr qreal Size = 240; // device units of 1/1200 inch: 14.4 points

struct Run {
    QString out;
    QString err;
    bool ok = false;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        r.err = program + " did not finish";
        return r;
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

// Writes one line of text per face, each face's glyphs as Qt's own shaping would give them
// for single characters.
void writePdf(const QString& path, const QList<QRawFont>& faces, const QStringList& texts)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    PdfWriter pdf(file,
                  QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                              QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter),
                  "Fonts", "Kestrova");
    qreal y = 2 * Size;
    for (qsizetype i = 0; i < faces.size(); ++i) {
        QList<QString> characters;
        const QString& text = texts[i];
        for (qsizetype c = 0; c < text.size(); ++c) {
            const bool pair = text[c].isHighSurrogate() && c + 1 < text.size();
            characters << text.mid(c, pair ? 2 : 1);
            c += pair;
        }
        const QList<quint32> glyphs = faces[i].glyphIndexesForString(text);
        QCOMPARE(glyphs.size(), characters.size());
        QList<QPointF> positions;
        qreal x = Size;
        for (const QPointF& advance : faces[i].advancesForGlyphIndexes(glyphs)) {
            positions << QPointF(x, y);
            x += advance.x();
        }
        pdf.glyphs(faces[i], glyphs, positions, characters);
        y += 2 * Size;
    }
    pdf.finish();
}

// The font lines of pdffonts: name, type, then the embedded, subset and unicode columns.
QStringList fontLines(const QString& pdf)
{
    const Run r = run("pdffonts", {pdf});
    if (!r.ok)
        return {"pdffonts failed: " + r.err};
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts).mid(2);
    return lines;
}

QRawFont face(const QString& file)
{
    return QFileInfo::exists(file) ? QRawFont(file, Size) : QRawFont();
}

// The share of dark pixels in a page as pdftoppm draws it.
double ink(const QString& pdf, const QString& dir)
{
    const QString stem = QDir(dir).filePath("ink");
    if (!run("pdftoppm", {"-r", "100", "-singlefile", "-gray", "-png", pdf, stem}).ok)
        return -1;
    const QImage image(stem + ".png");
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return image.isNull() ? -1 : double(dark) / (image.width() * image.height());
}

} // namespace

class PdfFontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void faceTravelsAsItIs_data();
    void faceTravelsAsItIs();
    void sameNamesStayTwoFaces();
    void variableFaceKeepsItsInstance();
    void damagedGlyphTableIsNotReadPast();

private:
    QTemporaryDir m_dir{QDir::temp().filePath("pdffonts-XXXXXX")};
};

void PdfFontsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("KESTROVA_KEEP_PDFS"));
    for (const char* tool : {"pdffonts", "pdftotext", "pdftoppm", "gs"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QString(tool) + " is not installed (poppler-utils, ghostscript)"));
}

void PdfFontsTest::faceTravelsAsItIs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type"); // as pdffonts names it
    QTest::newRow("Liberation Sans")
        << "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
        << "fonts-liberation2" << QString::fromUtf8("Émile Zola, «L'Assommoir»") << "CID TrueType";
    QTest::newRow("DejaVu Sans") << "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
                                 << "fonts-dejavu-core" << QString::fromUtf8("Ωμέγα Ж ǅ fi")
                                 << "CID TrueType";
    QTest::newRow("Noto Sans CJK") << "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
                                   << "fonts-noto-cjk" << QString::fromUtf8("東京物語 村上春樹")
                                   << "CID Type 0C";
    // a name-keyed CFF face, which ghostscript brings along
    QTest::newRow("Nimbus Sans") << "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"
                                 << "fonts-urw-base35" << QString::fromUtf8("Nimbus «Sans» €")
                                 << "CID Type 0C";
    QTest::newRow("Inter, variable")
        << "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf" << "fonts-inter-variable"
        << QString::fromUtf8("Variable Inter") << "CID TrueType";
    QTest::newRow("Noto Color Emoji") << "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
                                      << "fonts-noto-color-emoji"
                                      << QString::fromUtf8("\U0001F600\U0001F4DA") << "";
}

void PdfFontsTest::faceTravelsAsItIs()
{
    QFETCH(QString, file);
    QFETCH(QString, package);
    QFETCH(QString, text);
    QFETCH(QString, type);
    const QRawFont raw = face(file);
    if (!raw.isValid())
        QSKIP(qPrintable(file + " is not installed (" + package + ")"));
    const QString pdf = m_dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
    writePdf(pdf, {raw}, {text});

    const QStringList fonts = fontLines(pdf);
    QCOMPARE(fonts.size(), 1);
    QVERIFY2(!fonts.front().contains("Type 3"), qPrintable(fonts.front()));
    if (!type.isEmpty())
        QVERIFY2(fonts.front().contains(type), qPrintable(fonts.front()));
    // embedded, a subset, with a ToUnicode map
    QVERIFY2(QRegularExpression("\\byes\\s+yes\\s+yes\\s+\\d+\\s+0\\s*$").match(fonts.front()).hasMatch(),
             qPrintable(fonts.front()));
    QVERIFY2(QRegularExpression("^[A-Z]{6}\\+").match(fonts.front()).hasMatch(),
             qPrintable(fonts.front()));

    const Run poppler = run("pdftotext", {pdf, "-"});
    QVERIFY2(poppler.ok && poppler.err.isEmpty(), qPrintable(poppler.err));
    QVERIFY2(poppler.out.contains(text), qPrintable(poppler.out));
    const Run gs = run("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite",
                              "-sOutputFile=-", pdf});
    QVERIFY2(gs.ok && gs.err.isEmpty(), qPrintable(gs.err + gs.out));
    // Ghostscript 10.0's text output writes each half of a surrogate pair as a character of
    // its own, whatever the ToUnicode map says; Poppler above reads them right
    const bool beyondBmp = std::any_of(text.begin(), text.end(),
                                       [](QChar c) { return c.isSurrogate(); });
    if (!beyondBmp)
        QVERIFY2(gs.out.contains(text), qPrintable(gs.out));
    // the glyphs are drawn, not only named, and Ghostscript draws them too
    QVERIFY2(ink(pdf, m_dir.path()) > 0, qPrintable(pdf));
    const QString png = m_dir.filePath("gs.png");
    QVERIFY(run("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray", "-r100",
                       "-sOutputFile=" + png, pdf})
                .ok);
    const QImage drawn(png);
    QVERIFY(!drawn.isNull());
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 128;
    QVERIFY2(dark > 20, qPrintable(QString("%1 dark pixels").arg(dark)));
}

void PdfFontsTest::sameNamesStayTwoFaces()
{
    // DejaVu Sans under Liberation Sans's names: another face, whose glyph numbers mean other
    // glyphs, so it must not share Liberation's subset
    const QRawFont liberation =
        face("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    const QRawFont dejavu = face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!liberation.isValid() || !dejavu.isValid())
        QSKIP("needs fonts-liberation2 and fonts-dejavu-core");
    QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray data = file.readAll();
    // the table directory: swap in Liberation's name table at the end of the file
    const QByteArray name = liberation.fontTable("name");
    const int tables = qFromBigEndian<quint16>(data.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        char* entry = data.data() + 12 + 16 * i;
        if (QByteArray(entry, 4) == "name") {
            while (data.size() % 4)
                data += '\0';
            qToBigEndian<quint32>(quint32(data.size()), entry + 8);
            qToBigEndian<quint32>(quint32(name.size()), entry + 12);
            data += name;
        }
    }
    const QRawFont renamed(data, Size);
    QVERIFY(renamed.isValid());
    QCOMPARE(renamed.familyName(), liberation.familyName());
    QCOMPARE(renamed.styleName(), liberation.styleName());

    const QString pdf = m_dir.filePath("same-names.pdf");
    writePdf(pdf, {liberation, renamed}, {"Liberation", "DejaVu"});
    QCOMPARE(fontLines(pdf).size(), 2);
    const Run poppler = run("pdftotext", {pdf, "-"});
    QVERIFY2(poppler.out.contains("Liberation") && poppler.out.contains("DejaVu"),
             qPrintable(poppler.out));
}

void PdfFontsTest::variableFaceKeepsItsInstance()
{
    // the Bold instance of a variable face goes as bold outlines, not the file's default ones
    QFont font("Inter");
    font.setPixelSize(int(Size));
    QRawFont regular = QRawFont::fromFont(font);
    font.setWeight(QFont::Black);
    QRawFont black = QRawFont::fromFont(font);
    if (regular.familyName() != "Inter" || regular.fontTable("fvar").isEmpty())
        QSKIP("needs the variable Inter face (fonts-inter-variable)");
    QCOMPARE(black.weight(), int(QFont::Black));
    const QString text = "HHHHHHHHHHHHHHHHHHHH";
    const QString light = m_dir.filePath("regular.pdf");
    const QString heavy = m_dir.filePath("black.pdf");
    writePdf(light, {regular}, {text});
    writePdf(heavy, {black}, {text});
    const double a = ink(light, m_dir.path());
    const double b = ink(heavy, m_dir.path());
    QVERIFY2(a > 0 && b > 1.4 * a, qPrintable(QString("ink %1 and %2").arg(a).arg(b)));
}

void PdfFontsTest::damagedGlyphTableIsNotReadPast()
{
    // a face whose loca points past the end of its glyf table: the PDF keeps the glyphs that
    // are there and reads nothing beyond
    QFile file("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("needs fonts-liberation2");
    QByteArray data = file.readAll();
    const int tables = qFromBigEndian<quint16>(data.constData() + 4);
    bool cut = false;
    for (int i = 0; i < tables; ++i) {
        char* entry = data.data() + 12 + 16 * i;
        if (QByteArray(entry, 4) == "glyf") {
            qToBigEndian<quint32>(qFromBigEndian<quint32>(entry + 12) / 8, entry + 12);
            cut = true;
        }
    }
    QVERIFY(cut);
    const QRawFont damaged(data, Size);
    if (!damaged.isValid())
        QSKIP("FreeType refuses the damaged face");
    const QString pdf = m_dir.filePath("damaged.pdf");
    writePdf(pdf, {damaged}, {"Sample zyx"});
    const QStringList fonts = fontLines(pdf);
    QCOMPARE(fonts.size(), 1);
    QVERIFY2(!fonts.front().contains("Type 3"), qPrintable(fonts.front()));
    const Run poppler = run("pdftotext", {pdf, "-"});
    QVERIFY2(poppler.ok && poppler.err.isEmpty(), qPrintable(poppler.err));
    QVERIFY2(poppler.out.contains("Sample zyx"), qPrintable(poppler.out));
    const Run gs = run("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite",
                              "-sOutputFile=-", pdf});
    QVERIFY2(gs.ok, qPrintable(gs.err + gs.out));
}

QTEST_MAIN(PdfFontsTest)
#include "tst_pdffonts.moc"
