// A set of texts: the keys a generator has used for one question.
#pragma once

#include "MMathSet.h"

class CString;

// The texts are kept as plain-text math objects, so two are one element exactly when their
// bytes are equal. Like its base it is registered by name but never written.
class MStringSet : public MMathSet
{
    M_DECLARE_SERIAL(MStringSet)

public:
    MStringSet();
    ~MStringSet() override;

    // 1 when the text was added, 0 when an equal text was already there.
    int addString(const CString& text);
    bool containsString(const CString& text) const;
};
