#pragma once

#include "lookups/ListEditor.h"

class QLineEdit;
namespace toolkit { class ListBox; }

namespace lookups {

// The media types editor "Media Types": lists the user's media types and the three kinds,
// adds a media type of the selected kind from the text box, renames it (and gives it the
// selected kind) through an input box, and deletes it only while no item of any kind belongs
// to it. It keeps its lists while hidden; the main window rereads its own list on return.
class FrmAddMedia : public ListEditor {
    Q_OBJECT
public:
    explicit FrmAddMedia(QWidget* parent = nullptr);

protected:
    void fill() override;
    bool readyToStore() override;
    void setOtherFields(catalog::Recordset& rs) override;
    bool isInUse(int mediaId) const override;
    bool deleteRow(int mediaId) override;
    void listClicked() override;

private:
    void fillKinds();
    void fillMediaTypes();

    toolkit::ListBox* m_lstTableType;
};

} // namespace lookups
