#include "ApplicationDocument.h"

#include "MDocument.h"
#include "MExpQuestion.h"
#include "MHeading.h"

namespace {

// What a question's layout needs of the page: its minimum width follows the column setting.
MExpQuestion::PageSettings readDocumentPageSettings()
{
    const MDocument& document = applicationDocument();
    return MExpQuestion::PageSettings{document.printableAreaSize().height,
                                      document.numColumns()};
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
        // The heading lies at the top of the open assignment's printable rectangle.
        MHeading::setPrintableRectSource([] { return applicationDocument().printableRect(); });
        return made;
    }();
    return *document;
}
