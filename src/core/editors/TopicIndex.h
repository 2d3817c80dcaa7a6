// The topic index of a configuration window: four ways to reach the editor pages. Every
// entry is a text id and a topic number; the topic selects the page.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zelvo {

struct TIndexEntry {
    int TextId;
    int Topic;
};

// A node of the thematic tree: a child of the nearest earlier node one level up. A node with
// children is a group whose description text is 6070 + Value; a node without is a topic.
struct TTreeNode {
    int TextId;
    std::uint8_t Level;
    int Value;
};

std::span<const TIndexEntry> FirstInstallationIndex();
std::span<const TIndexEntry> AlphabeticalIndex();
std::span<const TIndexEntry> ShortDialIndex();
std::span<const TTreeNode> ThematicTree();

inline constexpr int GroupDescriptionBase = 6070;
inline constexpr int GroupTopic = 0;        // the description page of a group
inline constexpr int GroupTitleText = 2039; // the title bar over a group's description

// Whether the tree node at a position has children (is a group).
bool IsGroup(std::span<const TTreeNode> tree, std::size_t position);

} // namespace zelvo
