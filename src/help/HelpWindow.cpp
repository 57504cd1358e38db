/*
 * Renders help topics as HTML in a text browser and keeps a browser-like history of the topics
 * visited. Links, the Contents button and openFile() go through showTopic(), which appends the id
 * to m_history, while back() and forward() only move m_position along it. Both ways end in
 * display(), which also sets the buttons from m_position, so the position must be updated first.
 * The history holds only ids that showTopic() found in m_file, so it is emptied whenever a file is
 * loaded or dropped.
 */
#include "help/HelpWindow.h"

#include "help/TopicAccessible.h"

#include "Version.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace help {
namespace {

// Written by spansHtml() and tested by followLink(). It must stay lower case, since QUrl gives a
// scheme back in lower case.
const QString LinkScheme = QStringLiteral("topic");

QString windowTitlePrefix()
{
    return HelpWindow::tr("%1 Help").arg(kestrova::ProductName);
}

// Both the words and the link ids are escaped here, so topicHtml() can put the result into its
// tags as it is.
QString spansHtml(const HelpFile& file, const std::vector<HelpSpan>& spans)
{
    QString html;
    for (const auto& span : spans) {
        if (span.link.isEmpty()) {
            html += span.text.toHtmlEscaped();
            continue;
        }
        // A link without words of its own takes its target's title: an empty text with the link
        // "import" to a topic titled "Import files" becomes <a href="topic:import">Import
        // files</a>. The title is looked up at display time, so it is the translated one where the
        // translation has that topic.
        QString text = span.text;
        if (text.isEmpty())
            if (const HelpTopic* target = file.topic(span.link))
                text = target->title;
        // One arg() call fills all three places at once, so a "%1" in the help text is not taken
        // for a placeholder.
        html += QString("<a href=\"%1:%2\">%3</a>")
                    .arg(LinkScheme, span.link.toHtmlEscaped(), text.toHtmlEscaped());
    }
    return html;
}

// Items carry no mark for where a list begins or ends, so inList remembers whether the previous
// block was one. Paragraph, Item, Item, Heading gives <p>, <ul>, two <li>, </ul>, <h3>.
QString topicHtml(const HelpFile& file, const HelpTopic& topic)
{
    QString html = "<h2>" + topic.title.toHtmlEscaped() + "</h2>";
    bool inList = false;
    for (const auto& block : topic.blocks) {
        const bool item = block.kind == HelpBlock::Item;
        if (item && !inList)
            html += "<ul>";
        if (!item && inList)
            html += "</ul>";
        inList = item;
        const QString body = spansHtml(file, block.spans);
        switch (block.kind) {
        case HelpBlock::Heading:
            html += "<h3>" + body + "</h3>";
            break;
        case HelpBlock::Item:
            html += "<li>" + body + "</li>";
            break;
        case HelpBlock::Paragraph:
            html += "<p>" + body + "</p>";
            break;
        }
    }
    // A topic that ends with an item has no later block to close its list.
    if (inList)
        html += "</ul>";
    return html;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmHelp");
    setWindowTitle(windowTitlePrefix());

    m_contents = new QPushButton(tr("&Contents"), this);
    m_contents->setObjectName("cmdContents");
    m_back = new QPushButton(tr("&Back"), this);
    m_back->setObjectName("cmdBack");
    m_forward = new QPushButton(tr("&Forward"), this);
    m_forward->setObjectName("cmdForward");
    m_text = new QTextBrowser(this);
    exposeTopicLinks(m_text); // before anything makes Qt's interface for it
    m_text->setObjectName("txtTopic");
    m_text->setAccessibleName(tr("Help topic"));
    m_text->setOpenLinks(false); // links lead to topics of the file, not to URLs
    m_text->document()->setDocumentMargin(10);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_text, 1);

    connect(m_contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(m_back, &QPushButton::clicked, this, &HelpWindow::back);
    connect(m_forward, &QPushButton::clicked, this, &HelpWindow::forward);
    connect(m_text, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // These shortcuts work beside the buttons and are not switched off with them, so back() and
    // forward() check the range themselves.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, this,
            &HelpWindow::back);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, this,
            &HelpWindow::forward);

    setTabOrder(m_contents, m_back);
    setTabOrder(m_back, m_forward);
    setTabOrder(m_forward, m_text);
    m_text->setFocus();
    resize(640, 520);
    // No file is loaded yet, so this disables all three buttons.
    updateButtons();
}

bool HelpWindow::openFile(const QString& path, const QString& translationPath)
{
    QString error;
    m_file = HelpFile::load(path, &error);
    // The old ids may not exist in the new file, and back() and forward() use the result of
    // topic() without a null check.
    m_history.clear();
    m_position = -1;
    if (!m_file) {
        showProblem(tr("The help file cannot be read"),
                    tr("The help file \"%1\" cannot be read: %2.").arg(path, error));
        return false;
    }
    // The translation is read against the original still held in m_file and replaces it only on
    // success. The result is true either way.
    if (!translationPath.isEmpty()) {
        // the help in English is better than none at all
        if (auto translated = HelpFile::load(translationPath, &error, &*m_file))
            m_file = std::move(translated);
        else
            qWarning("%s", qPrintable(tr("The help file \"%1\" cannot be read: %2. The help "
                                         "is shown in English.")
                                          .arg(translationPath, error)));
    }
    showContents();
    return true;
}

void HelpWindow::showNotFound(const QString& name, const QStringList& searched)
{
    m_file.reset();
    m_history.clear();
    m_position = -1;
    // "a", "a and b", "a, b and c"
    QString folders;
    // The first folder stands alone, the last of several is joined with "and", and those between
    // with a comma. The test for the first comes first, so a single folder is not treated as the
    // last of several.
    for (qsizetype i = 0; i < searched.size(); ++i) {
        const QString quoted = tr("\"%1\"").arg(searched[i]);
        if (i == 0)
            folders = quoted;
        else if (i + 1 == searched.size())
            folders = tr("%1 and %2", "the last of several folders").arg(folders, quoted);
        else
            folders = tr("%1, %2", "one more of several folders").arg(folders, quoted);
    }
    showProblem(tr("The help file was not found"),
                tr("The help file \"%1\" was not found. It was looked for in %2. Install "
                   "%3 with its help file, or put \"%1\" into the folder where %3 runs.")
                    .arg(name, folders, kestrova::ProductName));
}

bool HelpWindow::showTopic(const QString& id)
{
    const HelpTopic* topic = m_file ? m_file->topic(id) : nullptr;
    if (!topic)
        return false;
    // Going to a new topic drops the ones ahead of the current position. With contents, a, b and
    // the position back at 0, showing c leaves contents, c and position 1. At position -1 the
    // history becomes empty before the id is added.
    m_history.resize(m_position + 1);
    m_history.push_back(id);
    m_position = int(m_history.size()) - 1;
    display(*topic);
    return true;
}

void HelpWindow::showContents() { showTopic(HelpFile::ContentsId); }

void HelpWindow::back()
{
    if (m_position <= 0)
        return;
    --m_position;
    // The id was found in this same m_file when showTopic() recorded it, so topic() returns a
    // topic here.
    display(*m_file->topic(m_history[m_position]));
}

void HelpWindow::forward()
{
    if (m_position + 1 >= int(m_history.size()))
        return;
    ++m_position;
    display(*m_file->topic(m_history[m_position]));
}

QString HelpWindow::currentTopic() const
{
    return m_position >= 0 ? m_history[m_position] : QString();
}

void HelpWindow::followLink(const QUrl& url)
{
    // For "topic:import" the scheme is "topic" and the path "import". Other schemes are ignored,
    // and an unknown id leaves the page as it is.
    if (url.scheme() == LinkScheme)
        showTopic(url.path());
}

void HelpWindow::display(const HelpTopic& topic)
{
    setWindowTitle(tr("%1 Help - %2").arg(kestrova::ProductName, topic.title));
    m_text->setHtml(topicHtml(*m_file, topic));
    updateButtons();
}

void HelpWindow::showProblem(const QString& title, const QString& text)
{
    // Callers reset m_file and the history first, so updateButtons() disables every button on a
    // problem page.
    setWindowTitle(windowTitlePrefix());
    m_text->setHtml("<h2>" + title.toHtmlEscaped() + "</h2><p>" + text.toHtmlEscaped() + "</p>");
    updateButtons();
}

void HelpWindow::updateButtons()
{
    m_contents->setEnabled(m_file.has_value());
    m_back->setEnabled(m_position > 0);
    m_forward->setEnabled(m_position + 1 < int(m_history.size()));
}

} // namespace help
