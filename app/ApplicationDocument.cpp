#include "ApplicationDocument.h"

#include "MDocument.h"
#include "MExpQuestion.h"
#include "MHeading.h"

namespace {

// What a question's layout needs of the page: its minimum width follows the column setting.
MExpQuestion::PageSettings readDocumentPageSettings()
{
    const MDocument& document = applicationDocument();
    return MExpQuestion::PageSettings{document.printableAreaSize().height, document.numColumns()};
}

// The printable area on the page, y up from the paper's top-left corner, where the heading sits.
MRect documentPrintableRect()
{
    const MDocument& document = applicationDocument();
    const MSize paper = document.paperSize();
    const MRect& margins = document.margins();
    return MRect(margins.left, -margins.top, paper.width - margins.right,
                 -(paper.height - margins.bottom));
}

} // namespace

MDocument& applicationDocument()
{
    // Never destroyed: at exit its sets would be deleted after the static math constants their
    // questions refer to are gone.
    static MDocument* const document = [] {
        auto* made = new MDocument;
        made->resetFromPreferences();
        MExpQuestion::setPageSettingsSource(&readDocumentPageSettings);
        MHeading::setPrintableRectSource(&documentPrintableRect);
        return made;
    }();
    return *document;
}
