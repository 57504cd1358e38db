#pragma once

#include "toolkit/Form.h"

class QPushButton;
namespace toolkit {
class DataControl;
class DataGrid;
} // namespace toolkit

namespace items {

// The track list of one music album (frmTracks): a data-bound grid of the album's track rows,
// where the user types names and times. Times are checked cell by cell; OK brings every stored
// time into its normalised form and stores the album's total playing time. An album without
// track rows closes the window at once.
class FrmTracks : public toolkit::Form {
    Q_OBJECT
public:
    explicit FrmTracks(QWidget* parent = nullptr);

    toolkit::DataGrid* dbgTracks() const { return m_dbgTracks; }
    toolkit::DataControl* datTracks() const { return m_datTracks; }

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void checkColumn(int colIndex, const QString& text, bool& cancel);
    void ok();
    bool storeAlbumTime();
    void unloadNow();

    toolkit::DataControl* m_datTracks;
    toolkit::DataGrid* m_dbgTracks;
    QPushButton* m_cmdOK;
};

} // namespace items
