// A selector of external lines (a port code of an external kind): every analog, E&M, GSM line
// and ISDN channel the exchange has, then "----". The entries follow the image's capacities on
// every load and the language on every change of texts; a code the list does not offer is
// kept until the selection moves.
#pragma once

#include "editors/Bindings.h"
#include "editors/internal/ExternalLineChoices.h"

namespace zelvo {

class TExternalLineBinding : public TSelectorBinding {
public:
    // emTextId: the word for E&M lines, which differs between the pages that offer the list.
    TExternalLineBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts,
                         int emTextId = EmLineTextId);
    void Load(const TData& data) override;
    void UpdateTexts(const TNLS& texts) override;

private:
    const TData& Data;
    const TNLS& Texts;
    int EmTextId;
};

} // namespace zelvo
