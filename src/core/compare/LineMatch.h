// Which line of one configuration is which line of the other. Lines are matched by their
// number, so lines that moved to other positions with their module still meet; what is left
// is matched by position (lines without a number, and a line that only got a new number).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelvo {

struct TLineMatch {
    struct TPair {
        int A = -1; // the line's index in each configuration; -1: only in the other
        int B = -1;
    };
    std::vector<TPair> Pairs;
    std::vector<int> PairOfA; // per index of A, its pair
    std::vector<int> PairOfB;
};

// numbersA and numbersB hold one number per line in use; an empty number matches no other.
TLineMatch MatchLines(const std::vector<std::string>& numbersA, const std::vector<std::string>& numbersB);

// The pairs in the order a person reads them: A's display order, then the lines only B has in
// B's. An order may be stale or hold more entries than lines; every pair still comes once.
std::vector<int> PairsInOrder(const TLineMatch& match, std::span<const std::uint8_t> orderA,
                              std::span<const std::uint8_t> orderB);

} // namespace zelvo
