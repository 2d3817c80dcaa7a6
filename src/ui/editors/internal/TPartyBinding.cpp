/*
 * Turns the party choices for a list into selector entries, each with its text, code and hint.
 * TFollowingSelectorBinding is handed a function, with the list captured by value, that rebuilds
 * the entries from whatever image and texts it is given.
 */
#include "editors/internal/TPartyBinding.h"

namespace zelvo {

std::vector<TSelectorBinding::TEntry> PartyEntries(const TData& data, const TNLS& texts, TPartyList list) {
    std::vector<TSelectorBinding::TEntry> entries;
    for (const TPartyChoice& choice : PartyChoices(data, texts, list))
        entries.push_back({QString::fromStdString(choice.Text), choice.Code, QString::fromStdString(choice.Hint)});
    return entries;
}

TPartyBinding::TPartyBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts, TPartyList list)
    : TFollowingSelectorBinding(box, field, data, texts, [list](const TData& image, const TNLS& words) {
          return PartyEntries(image, words, list);
      }) {}

} // namespace zelvo
