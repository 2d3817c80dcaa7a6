// The language text store: numbered texts looked up by id. The user interface fills it from
// the language file; the engine and the other core parts only ask it. Texts are UTF-8.
#pragma once

#include <map>
#include <string>

namespace zelvo {

class TNLS {
public:
    // The text of section "Texty"; empty when the id is unknown.
    std::string GetText(int id) const;
    // The text of section "Common"; empty when the id is unknown.
    std::string CommonText(int id) const;

    void SetText(int id, std::string text) { Texts[id] = std::move(text); }
    void SetCommonText(int id, std::string text) { Common[id] = std::move(text); }
    void Clear();

private:
    std::map<int, std::string> Texts;
    std::map<int, std::string> Common;
};

} // namespace zelvo
