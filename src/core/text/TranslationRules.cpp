/*
 * Applies the language file's rules to the captions and hints of controls; every text comes from
 * the caller's lookup, and a text it lacks leaves the current caption or hint unchanged.
 */
#include "text/TranslationRules.h"

namespace zelvo {

std::optional<int> LabelTextKey(int tag) {
    if (tag >= LabelTag::Untranslated)
        return std::nullopt;
    const int key = tag % LabelTag::Offset;
    // Tag 110012: 110012 % 100000 is 10012, not below PrefixDigits, so the key is 12; tags 5 and
    // 100005 both give key 5.
    return key < LabelTag::PrefixDigits ? key : key - LabelTag::PrefixDigits;
}

std::string LabelCaption(int tag, const std::string& caption, const TCommonLookup& common) {
    const std::optional<int> key = LabelTextKey(tag);
    if (!key)
        return caption;
    if (tag % LabelTag::Offset < LabelTag::PrefixDigits)
        return common(*key).value_or(caption);
    const auto prefix = common(*key);
    if (!prefix)
        return caption;
    const auto digit = caption.find_first_of("0123456789");
    return *prefix + (digit == std::string::npos ? std::string() : caption.substr(digit));
}

std::string RangeHint(const std::string& hint, std::string_view firstLabel, std::string_view secondLabel) {
    const auto comma = hint.find(',');
    const auto colon = hint.find(':');
    if (comma == std::string::npos || colon == std::string::npos)
        return hint;
    const std::string rest = hint.substr(colon + 1);
    const auto restComma = rest.find(',');
    const auto restColon = rest.find(':');
    if (restComma == std::string::npos || restColon == std::string::npos)
        return hint;
    // With "10-2550,Firemně:100,Krok:10", the part up to the first comma, both values and the
    // final ":10" stay, giving "10-2550,A:100,B:10" for labels A and B.
    return hint.substr(0, comma + 1) + std::string(firstLabel) + ":" + rest.substr(0, restComma + 1) +
           std::string(secondLabel) + rest.substr(restColon);
}

std::string DefaultHint(const std::string& hint, std::string_view label) {
    const auto colon = hint.find(':');
    if (colon == std::string::npos)
        return hint;
    return std::string(label) + hint.substr(colon);
}

} // namespace zelvo
