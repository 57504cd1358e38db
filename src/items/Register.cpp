#include "items/Register.h"

#include "items/FrmMediaList.h"
#include "items/FrmTracks.h"
#include "items/ItemEditor.h"

namespace items {
void registerForms()
{
    toolkit::Forms::registerForm("frmMediaList", [] { return new FrmMediaList; });
    toolkit::Forms::registerForm("frmBook", [] { return new ItemEditor(bookEditor()); });
    toolkit::Forms::registerForm("frmMusic", [] { return new ItemEditor(musicEditor()); });
    toolkit::Forms::registerForm("frmMovie", [] { return new ItemEditor(movieEditor()); });
    toolkit::Forms::registerForm("frmTracks", [] { return new FrmTracks; });
}
} // namespace items
