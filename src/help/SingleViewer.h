#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace help {

// One help viewer per help file and user. A viewer started while another one shows the same
// file hands its request ("contents", or "topic" and an id) to that one and ends, and the
// running viewer comes to the front with it, instead of a second window stacked on the first.
// The socket lives in a folder only this user can enter (the runtime folder, or a private one
// in the temporary folder), and both ends check that the other is a process of this user.
class SingleViewer : public QObject {
    Q_OBJECT
public:
    // key: what makes two viewers the same one, normally keyFor() the files it shows.
    explicit SingleViewer(const QString& key, QObject* parent = nullptr);

    // The key of a viewer of the help file at path, shown in the translation at translationPath
    // (none: the file's own language): a viewer of another language is another viewer.
    static QString keyFor(const QString& path, const QString& translationPath = {})
    {
        return translationPath.isEmpty() ? path : path + '\n' + translationPath;
    }

    // True when a running viewer has taken the request; this process then has nothing to show.
    bool handOver(const QString& request) const;
    // Takes the requests of viewers started later; false when the name cannot be listened on
    // (the viewer then works alone).
    bool listen(std::function<void(const QString& request)> onRequest);

    // The socket's path; empty when no private folder could be found or made.
    QString serverName() const { return m_name; }

private:
    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace help
