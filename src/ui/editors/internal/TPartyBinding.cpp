#include "editors/internal/TPartyBinding.h"

namespace zelvo {

std::vector<TSelectorBinding::TEntry> PartyEntries(const TData& data, const TNLS& texts, TPartyList list) {
    std::vector<TSelectorBinding::TEntry> entries;
    for (const TPartyChoice& choice : PartyChoices(data, texts, list))
        entries.push_back({QString::fromStdString(choice.Text), choice.Code, QString::fromStdString(choice.Hint)});
    return entries;
}

TPartyBinding::TPartyBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts, TPartyList list)
    : TSelectorBinding(box, field, PartyEntries(data, texts, list)), Data(data), Texts(texts), List(list) {}

void TPartyBinding::Load(const TData& data) {
    SetEntries(PartyEntries(data, Texts, List));
    TSelectorBinding::Load(data);
}

void TPartyBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(PartyEntries(Data, texts, List));
}

} // namespace zelvo
