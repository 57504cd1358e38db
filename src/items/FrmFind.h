#pragma once

#include "find/FindIndex.h"
#include "toolkit/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace items {

class FoundModel;

// The Find window: one text box and the items of the whole catalogue that its words find,
// listed as they are typed (the search runs in find::FindService, away from the typing). A
// result opens through its media list, as if the user had opened that media type and chosen
// the item there, so the editor's Save and Cancel return to that list. Esc closes it; the
// text stays for its next opening while the program runs.
class FrmFind : public toolkit::Form {
    Q_OBJECT
public:
    explicit FrmFind(QWidget* parent = nullptr);
    ~FrmFind() override;

    QLineEdit* txtFind() const { return m_txtFind; }
    QTreeView* lstFound() const { return m_lstFound; }
    // The text of the last search, kept while the program runs.
    static QString lastText();

protected:
    void onLoad() override;
    void onActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void showResult(quint64 search, const find::FindResult& result);
    void openRow(int row);
    void openItem(const find::FoundItem& item);

    QLineEdit* m_txtFind;
    QTreeView* m_lstFound;
    QLabel* m_lblCount;
    QLabel* m_lblMore;
    QPushButton* m_cmdClose;
    FoundModel* m_model;
    quint64 m_search = 0;
};

} // namespace items
