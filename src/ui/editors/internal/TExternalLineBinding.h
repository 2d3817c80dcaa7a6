// A selector of external lines (a port code of an external kind): every analog, E&M, GSM line
// and ISDN channel the exchange has, then "----". The entries follow the image's capacities on
// every load and the language on every change of texts; a code the list does not offer is
// kept until the selection moves.
#pragma once

#include "editors/Bindings.h"
#include "editors/internal/ExternalLineChoices.h"

namespace zelvo {

// The entries of the list, for a selector declared as a row.
TFollowingSelectorBinding::TEntries ExternalLineEntries(int emTextId = EmLineTextId);

class TExternalLineBinding : public TFollowingSelectorBinding {
public:
    // emTextId: the word for E&M lines, which differs between the pages that offer the list.
    TExternalLineBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts,
                         int emTextId = EmLineTextId);
};

} // namespace zelvo
