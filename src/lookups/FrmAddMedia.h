#pragma once

#include "lookups/EditorButtons.h"
#include "toolkit/Form.h"

class QLineEdit;
namespace toolkit { class ListBox; }

namespace lookups {

// The media types editor "Media Types": lists the user's media types and the three kinds,
// adds a media type of the selected kind from the text box, renames it (and gives it the
// selected kind) through an input box, and deletes it only while no item of any kind belongs
// to it. It keeps its lists while hidden; the main window rereads its own list on return.
class FrmAddMedia : public toolkit::Form {
    Q_OBJECT
public:
    explicit FrmAddMedia(QWidget* parent = nullptr);

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void fillKinds();
    void fillMediaTypes();
    void setEditButtons();
    void showKindOfSelected();
    void editSelected();
    bool kindSelected();
    void addMediaType();
    void editMediaType();
    void deleteMediaType();
    bool hasItems(int mediaId) const;

    QLineEdit* m_txtMediaType;
    toolkit::ListBox* m_lstData;
    toolkit::ListBox* m_lstTableType;
    EditorButtons m_buttons;
};

} // namespace lookups
