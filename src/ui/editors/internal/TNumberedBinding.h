// A selector whose entries are a word of the language file followed by 1..n ("Skupina 1",
// "Oddělení 3"), for the codes 0..n-1, and "---" for none (255) where the field has it. The
// word follows the language.
#pragma once

#include "editors/Bindings.h"

namespace zelvo {

class TNumberedBinding : public TSelectorBinding {
public:
    TNumberedBinding(QComboBox* box, TFieldRef field, const TNLS& texts, int textId, int count, bool none);
    void UpdateTexts(const TNLS& texts) override;

private:
    int TextId;
    int Count;
    bool None;
};

std::vector<TSelectorBinding::TEntry> NumberedEntries(const TNLS& texts, int textId, int count, bool none);

} // namespace zelvo
