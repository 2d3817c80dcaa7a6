/*
 * Provides the entries of an external-line selector as a function. The following binding calls
 * that function to rebuild its list from the image and texts it is given.
 */
#include "editors/internal/TExternalLineBinding.h"

namespace zelvo {

TFollowingSelectorBinding::TEntries ExternalLineEntries(int emTextId) {
    // The text id is captured by value, so the function can outlive this call. Each call turns the
    // choices into entries of text and code, keeping their order.
    return [emTextId](const TData& data, const TNLS& texts) {
        std::vector<TSelectorBinding::TEntry> entries;
        for (const TPartyChoice& choice : ExternalLineChoices(data, texts, emTextId))
            entries.push_back({QString::fromStdString(choice.Text), choice.Code});
        return entries;
    };
}

TExternalLineBinding::TExternalLineBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts,
                                           int emTextId)
    : TFollowingSelectorBinding(box, field, data, texts, ExternalLineEntries(emTextId)) {}

} // namespace zelvo
