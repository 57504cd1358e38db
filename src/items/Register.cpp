/*
 * Gives the toolkit a factory for each window name, with one ItemEditor factory per item kind,
 * told apart only by the member row it passes.
 */
#include "items/Register.h"

#include "items/FrmFind.h"
#include "items/FrmMediaList.h"
#include "items/FrmTracks.h"
#include "items/ItemEditor.h"

namespace items {
void registerForms()
{
    toolkit::Forms::registerForm("frmMediaList", [] { return new FrmMediaList; });
    for (const catalog::KindDef& k : catalog::itemKinds()) {
        // Captured by value, so the factory still has its kind after the loop ends.
        const catalog::ItemKind kind = k.kind;
        toolkit::Forms::registerForm(k.editorWindow,
                                     [kind] { return new ItemEditor(editorMember(kind)); });
    }
    toolkit::Forms::registerForm("frmTracks", [] { return new FrmTracks; });
    toolkit::Forms::registerForm("frmFind", [] { return new FrmFind; });
}
} // namespace items
