#include "CliTexts.h"

#include <string>

namespace zelvo::cli {

namespace {
// Text ids run below this; the engine and the file operations ask for no others.
constexpr int TextIdLimit = 10000;
} // namespace

void LoadCliTexts(TNLS& texts, const std::filesystem::path& folder) {
    texts.SetFolder(folder);
    texts.SetLanguage("Eng");
    texts.LoadTexts();
    for (int id = 0; id < TextIdLimit; ++id)
        if (texts.GetText(id).empty())
            texts.SetText(id, "[text " + std::to_string(id) + "]");
}

} // namespace zelvo::cli
