#include "text/TNLS.h"

namespace zelvo {

namespace {
std::string Lookup(const std::map<int, std::string>& texts, int id) {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
}
} // namespace

std::string TNLS::GetText(int id) const {
    return Lookup(Texts, id);
}
std::string TNLS::CommonText(int id) const {
    return Lookup(Common, id);
}

void TNLS::Clear() {
    Texts.clear();
    Common.clear();
}

} // namespace zelvo
