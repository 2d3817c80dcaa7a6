/*
 * Pairs the lines of two configurations in three passes. First, equal non-empty numbers are
 * paired. Then lines still unpaired on both sides at the same index are paired. Finally each
 * leftover line gets a pair of its own, with -1 on the other side. Each pair's index is written
 * into PairOfA and PairOfB, so a caller can go from any line to its pair. PairsInOrder then lists
 * those pair indices for display, so that every pair appears exactly once.
 */
#include "compare/LineMatch.h"

#include <algorithm>
#include <map>

namespace zelvo {

TLineMatch MatchLines(const std::vector<std::string>& numbersA, const std::vector<std::string>& numbersB) {
    TLineMatch match;
    // Every line starts unpaired (-1). Each later pass takes only lines still at -1, so every line
    // ends up in exactly one pair.
    match.PairOfA.assign(numbersA.size(), -1);
    match.PairOfB.assign(numbersB.size(), -1);
    // Appends one pair and records its index on each side that has a line; a -1 side has no entry
    // to update.
    const auto pair = [&](int a, int b) {
        const int id = static_cast<int>(match.Pairs.size());
        match.Pairs.push_back({a, b});
        if (a >= 0)
            match.PairOfA[static_cast<std::size_t>(a)] = id;
        if (b >= 0)
            match.PairOfB[static_cast<std::size_t>(b)] = id;
    };

    // A number given twice (a conflict the pages mark) meets its twin in the order of the lines.
    std::multimap<std::string, int> unmatchedB;
    // Empty numbers are never entered, so a line without a number can only be paired by position
    // or left alone.
    for (std::size_t b = 0; b < numbersB.size(); ++b)
        if (!numbersB[b].empty())
            unmatchedB.emplace(numbersB[b], static_cast<int>(b));
    for (std::size_t a = 0; a < numbersA.size(); ++a) {
        if (numbersA[a].empty())
            continue;
        // The matched B entry is erased, so one B line can never take two A lines of the same
        // number.
        if (const auto found = unmatchedB.find(numbersA[a]); found != unmatchedB.end()) {
            pair(static_cast<int>(a), found->second);
            unmatchedB.erase(found);
        }
    }
    const std::size_t common = std::min(numbersA.size(), numbersB.size());
    for (std::size_t i = 0; i < common; ++i)
        if (match.PairOfA[i] < 0 && match.PairOfB[i] < 0)
            pair(static_cast<int>(i), static_cast<int>(i));
    // Lines left over become one-sided pairs, A's before B's. In Pairs, every A-only pair
    // therefore precedes every B-only pair.
    for (std::size_t a = 0; a < numbersA.size(); ++a)
        if (match.PairOfA[a] < 0)
            pair(static_cast<int>(a), -1);
    for (std::size_t b = 0; b < numbersB.size(); ++b)
        if (match.PairOfB[b] < 0)
            pair(-1, static_cast<int>(b));
    return match;
}

std::vector<int> PairsInOrder(const TLineMatch& match, std::span<const std::uint8_t> orderA,
                              std::span<const std::uint8_t> orderB) {
    std::vector<int> pairs;
    pairs.reserve(match.Pairs.size());
    // Marks pairs already listed, so the two walks never list a pair twice.
    std::vector<bool> taken(match.Pairs.size(), false);
    const auto take = [&](int pair) {
        if (!taken[static_cast<std::size_t>(pair)]) {
            taken[static_cast<std::size_t>(pair)] = true;
            pairs.push_back(pair);
        }
    };
    const auto walk = [&](std::span<const std::uint8_t> order, const std::vector<int>& pairOf) {
        // A stale order is tolerated: entries beyond the line count, or naming a line that does
        // not exist, are ignored.
        for (const std::uint8_t line : order.first(std::min(order.size(), pairOf.size())))
            if (line < pairOf.size())
                take(pairOf[line]);
        // Lines missing from the order still come, in index order, after the ordered ones.
        for (const int pair : pairOf)
            take(pair);
    };
    walk(orderA, match.PairOfA);
    // A's walk already took every pair that has an A line. B's walk therefore adds only the B-only
    // lines, in B's display order.
    walk(orderB, match.PairOfB);
    return pairs;
}

} // namespace zelvo
