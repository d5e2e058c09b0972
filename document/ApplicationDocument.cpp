#include "ApplicationDocument.h"

#include "MAssignmentContext.h"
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

// A set's layout reads the open assignment's width, order of sets and tight-layout switch.
class DocumentAssignmentContext : public MAssignmentContext
{
public:
    explicit DocumentAssignmentContext(const MDocument& document) : m_document(document) {}
    int printableWidth() const override { return m_document.printableAreaSize().width; }
    const CObList& setsInOrder() const override { return m_document.sets(); }
    int tightLayout() const override { return m_document.tightLayout(); }

private:
    const MDocument& m_document;
};

} // namespace

MDocument& applicationDocument()
{
    // Never destroyed: at exit its sets would be deleted after the static math constants their
    // questions refer to are gone.
    static MDocument* const document = [] {
        auto* made = new MDocument;
        made->resetFromPreferences();
        MExpQuestion::setPageSettingsSource(&readDocumentPageSettings);
        MAssignmentContext::install(new DocumentAssignmentContext(*made));
        // The heading lies at the top of the open assignment's printable rectangle.
        MHeading::setPrintableRectSource([] { return applicationDocument().printableRect(); });
        return made;
    }();
    return *document;
}
