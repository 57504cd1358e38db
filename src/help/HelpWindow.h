#pragma once

#include "help/HelpFile.h"

#include <QWidget>
#include <optional>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace help {

// The help viewer's window: shows one topic of a help file at a time, follows the links between
// topics, and keeps the way the user went so that Back and Forward retrace it. When the file
// cannot be found or read, the window says so itself. Its title is "Kestrova Help" followed by
// the topic's title.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the file and shows its contents topic; on failure shows why and returns false.
    // With a translation, its topics are shown in place of the file's own; a translation that
    // cannot be read leaves the file's own topics, with a warning on the error output.
    bool openFile(const QString& path, const QString& translationPath = {});
    // The page for a help file that is nowhere to be found.
    void showNotFound(const QString& name, const QStringList& searched);

    // Goes to a topic as a link does; false (and nothing changes) for an unknown id.
    bool showTopic(const QString& id);
    void showContents();
    void back();
    void forward();

    QString currentTopic() const;

private:
    void followLink(const QUrl& url);
    void display(const HelpTopic& topic);
    void showProblem(const QString& title, const QString& text);
    void updateButtons();

    QPushButton* m_contents;
    QPushButton* m_back;
    QPushButton* m_forward;
    QTextBrowser* m_text;
    std::optional<HelpFile> m_file;
    std::vector<QString> m_history;
    int m_position = -1;
};

} // namespace help
