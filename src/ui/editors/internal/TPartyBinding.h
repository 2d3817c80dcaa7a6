// A selector of call targets (PartyCode): none, the internal lines in number order, the
// operator, the voice mail, the departments and the further targets. The entries follow the
// image on every load, since line numbers change on other pages, and the language on every
// change of texts.
#pragma once

#include "editors/Bindings.h"
#include "editors/internal/PartyCode.h"

namespace zelvo {

class TPartyBinding : public TFollowingSelectorBinding {
public:
    TPartyBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts,
                  TPartyList list = TPartyList::All);
};

// The entries a party selector offers.
std::vector<TSelectorBinding::TEntry> PartyEntries(const TData& data, const TNLS& texts,
                                                   TPartyList list = TPartyList::All);

} // namespace zelvo
