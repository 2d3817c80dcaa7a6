/*
 * Gives each block id a shape: its part count, its part size and, if shorter, the size of its last
 * part. The shape comes from the setup's software version and line counts, and every public
 * function here reads that shape. Version switches choose between the layouts of different
 * generations. ModelHasBlock also needs the table catalogue to allow the block. Offsets are always
 * the part index times the part size.
 */
#include "model/ModelLayout.h"

#include <algorithm>

#include "config/TableCatalogue.h"
#include "config/Version.h"
#include "engine/TTableBlock.h"

namespace zelvo::sim {

namespace {

// Known is false for ids that have no layout in this setup. A LastPartSize of zero means every
// part has PartSize bytes.
struct TShape {
    std::size_t Parts = 0;
    std::size_t PartSize = 0;
    std::size_t LastPartSize = 0; // when the last part is shorter
    bool Known = true;
};

std::size_t Em(const TExchangeSetup& s) {
    return std::min<std::size_t>(s.EmLines, MaxEmLines);
}
std::size_t Gsm(const TExchangeSetup& s) {
    return std::min<std::size_t>(s.GsmLines, MaxGsmLines);
}

bool Oldest(const TExchangeSetup& s) {
    return s.Version < 0x0170;
}

TShape ShapeOf(const TExchangeSetup& s, int id) {
    const std::size_t internal = s.InternalLines;
    const std::size_t phones = s.SystemPhones;
    const std::size_t external = s.ExternalLines;
    // There is one part per pair of ISDN channels, so an odd count drops the last channel. For
    // example, 5 channels give 2 parts.
    const std::size_t isdn = s.IsdnChannels / 2;
    switch (id) {
    case 0:
        return {1, Oldest(s) ? 245u : 231u};
    case 3:
        return {1, 254};
    case 4:
    case 5:
        return {1, 80};
    case 6:
    case 7:
    case 8:
    case 9:
        return {1, 160};
    case 10:
        return {1, 40};
    case 11:
        return {2, Oldest(s) ? 81u : 82u};
    case 13:
        return {2, 200};
    case 14:
        // This is a single part of 3 or 4 bytes per internal line. For example, 20 lines at
        // version 1.74 or later give 80 bytes. With no internal lines the block has no parts.
        return {internal ? 1u : 0u, (ModelHasThreeSymbolNumbers(s) ? 3 : 4) * internal};
    case 15:
        return {internal, Oldest(s) ? 50u : 45u};
    case 16:
        return {internal, 47};
    case 18:
        // Blocks 18 and 25 exist only below version 1.70. From then on they are unknown.
        return Oldest(s) ? TShape{phones, 64} : TShape{0, 0, 0, false};
    case 19:
        return {external, Oldest(s) ? 166u : 33u};
    case 20:
        return {external, 122};
    case 21:
        return {2, 240};
    case 22:
        return {1, 224};
    case 23:
        return {1, 200};
    case 24:
        return {66, 236};
    case 25:
        return Oldest(s) ? TShape{phones, 24} : TShape{0, 0, 0, false};
    case 26:
        return {phones, Oldest(s) ? 100u : ModelHasOlderPhones(s) ? 83u : 127u};
    case 27:
        return {Em(s), 32};
    case 28:
        return {Gsm(s), 33};
    case 29:
        return {isdn, 193};
    case 30:
        return {isdn, 171};
    case 31:
        return {2, 192};
    case 32:
        return {2, 224};
    case 33:
        return {internal ? 1u : 0u, 4 * internal};
    case 34:
        return {Em(s), 8};
    case 35:
        return {Gsm(s), 8};
    case 36:
        return {1, 200};
    case 37:
        return {4, 250};
    case 38:
        return {1, 95};
    case 39:
        return {1, 251};
    case 40:
        return {1, 144};
    case 41:
        return {2, 200};
    case 42:
        return {1, 200};
    case 43:
        return ModelHasOlderDialLayouts(s) ? TShape{8, 128} : TShape{6, 250};
    case 44:
        return ModelHasOlderDialLayouts(s) ? TShape{8, 128} : TShape{2, 228};
    case 45:
        // The last part is shorter, so the block holds 3 × 200 + 196 = 796 bytes.
        return {4, 200, 196};
    case 46:
        // The block holds 9 × 220 + 209 = 2189 bytes.
        return {10, 220, 209};
    case 49:
        return {Gsm(s), 96};
    default:
        return {0, 0, 0, false};
    }
}

} // namespace

bool ModelHasThreeSymbolNumbers(const TExchangeSetup& s) {
    return s.Version < 0x0174;
}
bool ModelHasOlderPhones(const TExchangeSetup& s) {
    return s.Version >= 0x0170 && EffectiveVersionOf(s.Version) < 0x0210;
}
bool ModelHasOlderDialLayouts(const TExchangeSetup& s) {
    return EffectiveVersionOf(s.Version) <= 0x0210;
}

bool ModelHasOlderShortDial(const TExchangeSetup& s) {
    return EffectiveVersionOf(s.Version) < 0x0208;
}

// The first catalogue row with this block id decides. A known block with no row in the catalogue
// is always allowed.
bool ModelHasBlock(const TExchangeSetup& s, int id) {
    if (!ShapeOf(s, id).Known)
        return false;
    // The exchange knows the blocks of its own generation: the same limits the tables carry.
    for (const TTableRow& row : TableCatalogue)
        if (row.BlockId == id)
            return VersionAllows(row.Moved, s.Version);
    return true;
}

std::size_t ModelPartCount(const TExchangeSetup& s, int id) {
    return ShapeOf(s, id).Parts;
}

std::size_t ModelPartSize(const TExchangeSetup& s, int id, std::size_t part) {
    const TShape shape = ShapeOf(s, id);
    // A part beyond the last one has size zero. ModelPartOffset does not check the range at all.
    if (part >= shape.Parts)
        return 0;
    return (shape.LastPartSize && part + 1 == shape.Parts) ? shape.LastPartSize : shape.PartSize;
}

std::size_t ModelPartOffset(const TExchangeSetup& s, int id, std::size_t part) {
    return part * ShapeOf(s, id).PartSize;
}

// The size is the last part's offset plus its size. For block 46 that is 9 × 220 + 209.
std::size_t ModelBlockSize(const TExchangeSetup& s, int id) {
    const TShape shape = ShapeOf(s, id);
    if (shape.Parts == 0)
        return 0;
    return ModelPartOffset(s, id, shape.Parts - 1) + ModelPartSize(s, id, shape.Parts - 1);
}

} // namespace zelvo::sim
