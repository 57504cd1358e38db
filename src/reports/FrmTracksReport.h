#pragma once

#include "reports/SelectionDialog.h"

class QLineEdit;
class QPushButton;
namespace toolkit { class ComboBox; }

namespace reports {

// The selection dialog of the two track reports: an artist and a text that the track names
// must contain, turned by OK into the report's selection formula. It never limits the report
// to the open media type.
class FrmTracksReport : public SelectionDialog {
    Q_OBJECT
public:
    explicit FrmTracksReport(QWidget* parent = nullptr);

    QString buildFormula() const;

private:
    void onOk();

    toolkit::ComboBox* m_cmbGroup;
    QLineEdit* m_txtLike;
    QPushButton* m_cmdOK;
};

} // namespace reports
