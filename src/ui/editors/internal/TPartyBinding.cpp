#include "editors/internal/TPartyBinding.h"

#include "editors/internal/PartyCode.h"

namespace zelvo {

std::vector<TSelectorBinding::TEntry> PartyEntries(const TData& data, const TNLS& texts) {
    std::vector<TSelectorBinding::TEntry> entries;
    for (const TPartyChoice& choice : PartyChoices(data, texts))
        entries.push_back({QString::fromStdString(choice.Text), choice.Code, QString::fromStdString(choice.Hint)});
    return entries;
}

TPartyBinding::TPartyBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts)
    : TSelectorBinding(box, field, PartyEntries(data, texts)), Data(data), Texts(texts) {}

void TPartyBinding::Load(const TData& data) {
    SetEntries(PartyEntries(data, Texts));
    TSelectorBinding::Load(data);
}

void TPartyBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(PartyEntries(Data, texts));
}

} // namespace zelvo
