// The rules by which captions and hints of controls take their texts from the language
// file. They are pure text rules, kept apart from the widgets so they hold in every
// front end and are tested without a display.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

using TCommonLookup = std::function<std::optional<std::string>(int key)>;

// Tags with a meaning of their own, for labels and check boxes only.
namespace LabelTag {
inline constexpr int Untranslated = 200000; // and above: never translated
inline constexpr int Offset = 100000;       // from here to Untranslated: tag minus Offset
inline constexpr int PrefixDigits = 10000;  // from here to Offset: prefix plus the digits
} // namespace LabelTag

// Keys of CommonHint that hold the labels of the two hint forms below.
namespace HintTag {
inline constexpr int Range = 8000;       // edits whose hint is "range,label:value,label:value"
inline constexpr int RangeSecond = 8001; // the second label of a range hint
inline constexpr int Default = 8100;     // edits whose hint is "label: value"
} // namespace HintTag

// The key in "Common" that a label's or check box's tag takes its caption (or its caption's
// prefix) from; none for a tag that is never translated.
std::optional<int> LabelTextKey(int tag);
// The caption of a label or check box with the given tag and current caption. Labels made
// at run time carry a number in their caption ("12") and a tag of 10000 + the key of their
// prefix; they keep their number through any number of translations.
std::string LabelCaption(int tag, const std::string& caption, const TCommonLookup& common);
// "10-2550,Firemně:100,Krok:10" with both labels replaced; any other hint unchanged.
std::string RangeHint(const std::string& hint, std::string_view firstLabel, std::string_view secondLabel);
// "Firemně: 9" with the label replaced; a hint without a colon unchanged.
std::string DefaultHint(const std::string& hint, std::string_view label);

} // namespace zelvo
