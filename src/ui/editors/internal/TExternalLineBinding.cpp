#include "editors/internal/TExternalLineBinding.h"

namespace zelvo {

namespace {

std::vector<TSelectorBinding::TEntry> ExternalLineEntries(const TData& data, const TNLS& texts, int emTextId) {
    std::vector<TSelectorBinding::TEntry> entries;
    for (const TPartyChoice& choice : ExternalLineChoices(data, texts, emTextId))
        entries.push_back({QString::fromStdString(choice.Text), choice.Code});
    return entries;
}

} // namespace

TExternalLineBinding::TExternalLineBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts,
                                           int emTextId)
    : TSelectorBinding(box, field, ExternalLineEntries(data, texts, emTextId)), Data(data), Texts(texts),
      EmTextId(emTextId) {}

void TExternalLineBinding::Load(const TData& data) {
    SetEntries(ExternalLineEntries(data, Texts, EmTextId));
    TSelectorBinding::Load(data);
}

void TExternalLineBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(ExternalLineEntries(Data, texts, EmTextId));
}

} // namespace zelvo
