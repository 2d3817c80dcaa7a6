// Selectors whose entries come from the language file and follow it: a word followed by 1..n
// ("Skupina 1", "Oddělení 3") for the codes 0..n-1, with an entry for none (255) where the
// field has one; or a list of texts, each with its code.
#pragma once

#include "editors/Bindings.h"

namespace zelvo {

class TNumberedBinding : public TSelectorBinding {
public:
    // none: the text of the entry for 255; empty when the field has none.
    TNumberedBinding(QComboBox* box, TFieldRef field, const TNLS& texts, int textId, int count, const char* none = "");
    void UpdateTexts(const TNLS& texts) override;

private:
    int TextId;
    int Count;
    const char* None;
};

std::vector<TSelectorBinding::TEntry> NumberedEntries(const TNLS& texts, int textId, int count, const char* none);

struct TTextEntry {
    int TextId; // section "Texty"
    std::uint32_t Code;
};

class TTextListBinding : public TSelectorBinding {
public:
    TTextListBinding(QComboBox* box, TFieldRef field, const TNLS& texts, std::vector<TTextEntry> entries);
    void UpdateTexts(const TNLS& texts) override;

private:
    std::vector<TTextEntry> TextEntries;
};

} // namespace zelvo
