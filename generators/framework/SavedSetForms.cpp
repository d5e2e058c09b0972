#include "SavedSetForms.h"

namespace SavedSetForms {
namespace {

// GUI thread only, like the document that calls them.
ToSavedForm savedFormMaker = nullptr;
ToOriginal originalMaker = nullptr;
ShowNotice noticeShower = nullptr;

} // namespace

void install(ToSavedForm toSaved, ToOriginal toOriginal, ShowNotice showNotice)
{
    savedFormMaker = toSaved;
    originalMaker = toOriginal;
    noticeShower = showNotice;
}

ToSavedForm toSavedForm()
{
    return savedFormMaker;
}

ToOriginal toOriginal()
{
    return originalMaker;
}

ShowNotice showNotice()
{
    return noticeShower;
}

} // namespace SavedSetForms
