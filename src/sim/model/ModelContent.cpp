/*
 * Generates the simulator's starting exchange memory as seeded blocks of bytes.
 * GenerateModelBlocks walks block ids 0 to 99 and fills each block the setup has with random bytes
 * of its size. It then rewrites the blocks whose content has structure: passwords, number tables,
 * the short-dial pool and the references into it, the slot layout, memory descriptions. Setups
 * below 1.70 get a further pass through ShapeOlderBlock. One generator serves most blocks; a
 * second, seeded apart, serves the short-dial pool and every table referring to its entries. The
 * same setup therefore always yields the same blocks.
 */
#include "model/ModelContent.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/Symbols.h"
#include "config/Version.h"
#include "model/ModelLayout.h"

namespace zelvo::sim {

namespace {

// Deterministic generator of three shift-xor steps on a 32-bit state. A zero seed is replaced,
// because a zero state would stay zero forever.
class TRandom {
public:
    explicit TRandom(std::uint32_t seed) : State(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State;
    }
    // Takes the top eight bits of the next value.
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Next() >> 24); }
    // Below(0) returns 0 without advancing the state; otherwise the result lies in [0, n).
    std::size_t Below(std::size_t n) { return n ? Next() % n : 0; }
    std::uint8_t Digit() { return static_cast<std::uint8_t>(1 + Below(10)); } // symbol codes 1..10
    void Fill(std::vector<std::uint8_t>& bytes) {
        for (auto& b : bytes)
            b = Byte();
    }

private:
    std::uint32_t State;
};

// Symbol codes of a number of `length` digits, zero-padded to `width`.
void PutNumber(TRandom& random, std::uint8_t* at, std::size_t length, std::size_t width) {
    // Writes exactly width bytes: the first length are digit codes and the rest 0. Length 2 and
    // width 4 give two digits, then 0, 0; a length above width is cut to width digits.
    for (std::size_t i = 0; i < width; ++i)
        at[i] = i < length ? random.Digit() : 0;
}

// A password as given, or four seeded digits, so that the two levels' passwords differ.
void PutPassword(TRandom& random, std::uint8_t* at, const std::string& given) {
    // An empty password takes four seeded digits. Otherwise the text's symbol codes, converted for
    // four places, are copied in.
    if (given.empty())
        return PutNumber(random, at, 4, 4);
    const SymbolCodes codes = TextToCodes(given, 4);
    std::copy(codes.begin(), codes.end(), at);
}

// The short-dial pool in the entry form of the exchange's version: one or two entries at the
// start of every used part, so the pool is in use from its start without gaps and no entry
// reaches the first unused part. Bytes between entries are whatever the exchange left there.
struct TShortDial {
    std::vector<std::uint8_t> Pool;
    std::vector<std::uint16_t> Entries; // where each entry starts
};

TShortDial ShortDial(TRandom& random, const TExchangeSetup& setup, std::size_t usedParts) {
    // The pool holds 66 parts of 236 bytes. Parts from usedParts on stay zero; each used part is
    // first filled with random bytes, then gets its entries from its start.
    constexpr std::size_t part = 236;
    TShortDial shortDial;
    shortDial.Pool.assign(66 * part, 0);
    const bool older = ModelHasOlderShortDial(setup);
    for (std::size_t p = 0; p < usedParts; ++p) {
        for (std::size_t i = 0; i < part; ++i)
            shortDial.Pool[p * part + i] = random.Byte();
        std::size_t at = p * part;
        // Two entries of at most 80 bytes each stay inside their part.
        for (std::size_t e = 0, count = 1 + random.Below(2); e < count; ++e) {
            const std::size_t name = random.Below(16);
            const std::size_t number = 1 + random.Below(63);
            std::uint8_t* entry = &shortDial.Pool[at];
            // Offsets stay below 66 × 236 = 15576, so they fit 16 bits and never equal 0xFFFF,
            // which SomeEntry uses for "none".
            shortDial.Entries.push_back(static_cast<std::uint16_t>(at));
            // In the newer form the first byte holds the name length plus one, so the name starts
            // one byte in.
            std::uint8_t* text = older ? entry : entry + 1;
            for (std::size_t i = 0; i < name; ++i)
                text[i] = static_cast<std::uint8_t>('A' + random.Below(26));
            std::uint8_t* digits = text + name + 1;
            PutNumber(random, digits, number, number);
            // Older entries end both name and number with 0xFF. Newer ones put a length-plus-one
            // byte before each: a name of 3 and a number of 5 give 4, three letters, 6, five
            // digits.
            if (older) {
                text[name] = 0xFF;
                digits[number] = 0xFF;
            } else {
                entry[0] = static_cast<std::uint8_t>(name + 1);
                text[name] = static_cast<std::uint8_t>(number + 1);
            }
            // Either form takes name + number + 2 bytes, at most 15 + 63 + 2 = 80.
            at += name + number + 2;
        }
    }
    return shortDial;
}

// A reference to one of the entries, or none.
std::uint16_t SomeEntry(TRandom& random, const std::vector<std::uint16_t>& entries, std::size_t oneIn) {
    // Returns 0xFFFF unless the draw below oneIn is 0, so about one call in oneIn picks a random
    // entry. An empty entry list always gives 0xFFFF.
    if (entries.empty() || random.Below(oneIn) != 0)
        return 0xFFFF;
    return entries[random.Below(entries.size())];
}

// Every entry has a common reference in order; some further common entries share one.
std::vector<std::uint8_t> SpeedDialIndex(TRandom& random, const std::vector<std::uint16_t>& entries) {
    // 200 big-endian 16-bit references in 400 bytes. The first entries.size() slots point at the
    // entries in order; any further slot points at a random entry one time in three, otherwise
    // 0xFFFF.
    std::vector<std::uint8_t> index(400, 0xFF);
    for (std::size_t e = 0; e < 200; ++e) {
        const std::uint16_t offset = e < entries.size() ? entries[e] : SomeEntry(random, entries, 3);
        index[2 * e] = static_cast<std::uint8_t>(offset >> 8);
        index[2 * e + 1] = static_cast<std::uint8_t>(offset);
    }
    return index;
}

void PhoneReferences(TRandom& random, std::uint8_t* at, std::size_t count, const std::vector<std::uint16_t>& entries) {
    for (std::size_t r = 0; r < count; ++r) {
        // Each of count big-endian references points at a random entry one time in four, otherwise
        // holds 0xFFFF.
        const std::uint16_t offset = SomeEntry(random, entries, 4);
        at[2 * r] = static_cast<std::uint8_t>(offset >> 8);
        at[2 * r + 1] = static_cast<std::uint8_t>(offset);
    }
}

std::vector<std::uint8_t> DialAnalysis(TRandom& random, const TExchangeSetup& setup, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    // Older layout: 10 to 49 records of 16 bytes. Each holds a random byte, 0 to 14 digit codes
    // zero-padded to 14, and a value below 32. The block must hold up to 49 × 16 = 784 bytes.
    if (ModelHasOlderDialLayouts(setup)) {
        const std::size_t used = 10 + random.Below(40);
        for (std::size_t e = 0; e < used; ++e) {
            std::uint8_t* entry = &bytes[e * 16];
            entry[0] = random.Byte();
            PutNumber(random, entry + 1, random.Below(15), 14);
            entry[15] = static_cast<std::uint8_t>(random.Below(32));
        }
        return bytes;
    }
    std::size_t at = 0;
    // Newer layout: 40 packed records. Each holds a length byte (digits + 3), a random byte, a
    // value below 76 and 1 to 14 digits. That is at most 40 × 17 = 680 bytes; the rest stays zero.
    for (std::size_t r = 0; r < 40; ++r) {
        const std::size_t symbols = 1 + random.Below(14);
        bytes[at] = static_cast<std::uint8_t>(symbols + 3);
        bytes[at + 1] = random.Byte();
        bytes[at + 2] = static_cast<std::uint8_t>(random.Below(76));
        PutNumber(random, &bytes[at + 3], symbols, symbols);
        at += symbols + 3;
    }
    return bytes;
}

std::vector<std::uint8_t> Routes(TRandom& random, const TExchangeSetup& setup, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    if (ModelHasOlderDialLayouts(setup)) {
        // Short names from a small set, so that some repeat and share their place in the pool.
        for (std::size_t e = 0; e < 32; ++e) {
            std::uint8_t* entry = &bytes[e * 32];
            entry[0] = static_cast<std::uint8_t>(random.Below(17));
            entry[1] = static_cast<std::uint8_t>(random.Below(10));
            const std::size_t length = random.Below(4);
            for (std::size_t i = 0; i < length; ++i)
                entry[2 + i] = static_cast<std::uint8_t>(1 + (e + i) % 4);
        }
        return bytes;
    }
    // Newer layout: the whole block is random bytes.
    random.Fill(bytes);
    return bytes;
}

std::vector<std::uint8_t> RouteNames(TRandom& random) {
    // Twelve names of 1 to 8 digits, each followed by a 0 byte left from the zeroed pool. At most
    // 12 × 9 = 108 of the 254 bytes are used.
    std::vector<std::uint8_t> pool(254, 0);
    std::size_t at = 0;
    for (int n = 0; n < 12; ++n) {
        const std::size_t length = 1 + random.Below(8);
        PutNumber(random, &pool[at], length, length);
        at += length + 1;
    }
    return pool;
}

// Bundle bits as older software kept them: mostly none or one bundle, sometimes several.
std::uint8_t BundleBits(TRandom& random) {
    // One draw in four gives 0, one in four two adjacent bits (0x03 shifted by 0 to 5, such as
    // 0x0C), two in four a single bit.
    switch (random.Below(4)) {
    case 0:
        return 0;
    case 1:
        return static_cast<std::uint8_t>(0x03 << random.Below(6));
    default:
        return static_cast<std::uint8_t>(1u << random.Below(8));
    }
}

// Blocks whose layout below 1.70 carries facts the current layout keeps elsewhere.
void ShapeOlderBlock(TRandom& random, const TExchangeSetup& setup, int id, std::vector<std::uint8_t>& bytes) {
    // Runs after the id-specific shaping in GenerateModelBlocks, overwriting part of its bytes and
    // drawing further values from the same generator.
    switch (id) {
    case 0: // the orders of the internal and external lines
        // Bytes 156 to 235 count 0 to 55, then 0 to 23. The supervisor password sits at 113 rather
        // than the newer 89.
        for (std::size_t i = 0; i < 80; ++i)
            bytes[156 + i] = static_cast<std::uint8_t>(i < 56 ? i : i - 56);
        PutPassword(random, &bytes[113], setup.SupervisorPassword);
        break;
    case 15:
        // 50-byte records per internal line: 14 lowercase letters at 2 to 15, bundle bits at 22,
        // and a value 0 to 3 at 24.
        for (std::size_t n = 0; n < setup.InternalLines; ++n) {
            std::uint8_t* line = &bytes[50 * n];
            for (std::size_t i = 2; i < 16; ++i)
                line[i] = static_cast<std::uint8_t>('a' + random.Below(26));
            line[22] = BundleBits(random);
            line[24] = static_cast<std::uint8_t>(random.Below(4)); // departments 1 and 2
        }
        break;
    case 19:
        for (std::size_t n = 0; n < setup.ExternalLines; ++n) {
            // 166-byte records per external line: bit 3 of byte 0 cleared, bundle bits at 16, and
            // two 64-byte lists starting at 23 and 87.
            std::uint8_t* line = &bytes[166 * n];
            line[0] &= static_cast<std::uint8_t>(~0x08);
            line[16] = BundleBits(random);
            // Two ringing lists of (kind, value) entries each, ended by a kind of 0; every
            // other line repeats the first line's first list.
            for (std::size_t k = 0; k < 2; ++k) {
                std::uint8_t* list = line + 23 + 64 * k;
                std::fill(list, list + 64, 0);
                if (k == 0 && n % 2 == 1 && n > 0) {
                    std::copy(bytes.begin() + 23, bytes.begin() + 23 + 64, list);
                    continue;
                }
                // 0 to 5 pairs of kind 1 to 30 and a random value use at most 10 of the 64 zeroed
                // bytes, so a 0 kind always follows.
                const std::size_t entries = random.Below(6);
                for (std::size_t e = 0; e < entries; ++e) {
                    list[2 * e] = static_cast<std::uint8_t>(1 + random.Below(30));
                    list[2 * e + 1] = random.Byte();
                }
            }
        }
        break;
    case 25: // key codes: internal lines, then the trunks after them, or unused
        for (auto& code : bytes) {
            // Each code is drawn evenly among lines + 1 choices, the last meaning unused. With 8
            // internal and 4 external lines, 0 to 11 are lines and 12 becomes 0xFF.
            const std::size_t pick = random.Below(setup.InternalLines + setup.ExternalLines + 1);
            code = pick == setup.InternalLines + setup.ExternalLines ? 0xFF : static_cast<std::uint8_t>(pick);
        }
        break;
    case 44: // older routes name their bundles by bits
        for (std::size_t e = 0; e < 32; ++e)
            bytes[32 * e] = BundleBits(random);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<std::uint8_t> ModelSlots(const TExchangeSetup& setup) {
    std::vector<std::uint8_t> slots(144, 0xFF);
    std::size_t slot = 0;
    auto place = [&](std::size_t lines, std::uint8_t kind) {
        for (std::size_t line = 0; line < lines && slot < 36; line += 2, ++slot) {
            slots[4 * slot] = static_cast<std::uint8_t>(2 * slot);
            slots[4 * slot + 1] = kind;
            slots[4 * slot + 2] = static_cast<std::uint8_t>(line);
        }
    };
    // Plain internal lines are those not counted as system phones; min keeps the subtraction from
    // wrapping when SystemPhones exceeds InternalLines.
    place(setup.InternalLines - std::min(setup.SystemPhones, setup.InternalLines), 0x00);
    place(setup.SystemPhones, 0x10);
    place(setup.ExternalLines, 0x20);
    place(setup.EmLines, 0x30);
    place(setup.GsmLines, 0x40);
    place(setup.IsdnChannels, 0x50);
    return slots;
}

std::map<int, std::vector<std::uint8_t>> GenerateModelBlocks(const TExchangeSetup& setup) {
    TRandom random(setup.Seed);
    std::map<int, std::vector<std::uint8_t>> blocks;
    // Never more parts than the pool's 66.
    const std::size_t usedParts = std::min<std::size_t>(setup.SpeedDialParts, 66);
    // A stream of its own, so the other tables stay as they were for a seed.
    TRandom shortDialRandom(setup.Seed ^ 0x5D1A1u);
    const TShortDial shortDial = ShortDial(shortDialRandom, setup, usedParts);
    const std::uint16_t effective = EffectiveVersionOf(setup.Version);
    // Ids the setup lacks get no map entry. Ids 3, 13, 24 and 40 replace the vector outright, so
    // their size comes from their generator, not from ModelBlockSize.
    for (int id = 0; id < 100; ++id) {
        if (!ModelHasBlock(setup, id))
            continue;
        std::vector<std::uint8_t> bytes(ModelBlockSize(setup, id));
        random.Fill(bytes);
        switch (id) {
        case 0:
            // Below 1.70, block 0 is shaped by ShapeOlderBlock alone.
            if (setup.Version < 0x0170)
                break;
            bytes[196] = static_cast<std::uint8_t>(1 + random.Below(20));
            PutPassword(random, &bytes[89], setup.SupervisorPassword);
            PutPassword(random, &bytes[93], setup.UserPassword);
            break;
        case 3:
            bytes = RouteNames(random);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 21:
        case 45:
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(random.Below(17));
            break;
        case 13:
            // Drawn from the short-dial generator, like block 26, so producing these references
            // leaves the main stream's draws for other blocks unchanged.
            bytes = SpeedDialIndex(shortDialRandom, shortDial.Entries);
            break;
        case 14:
        case 33: {
            // Each internal line gets an equal share of the block, with a count of 0 treated as 1.
            // Each line gets 2 to width digits: width 8 gives 2 to 8.
            const std::size_t width = bytes.size() / std::max<std::size_t>(setup.InternalLines, 1);
            for (std::size_t n = 0; n < setup.InternalLines; ++n)
                PutNumber(random, &bytes[width * n], 2 + random.Below(width - 1), width);
            break;
        }
        case 15:
            // Records of 45 bytes here, against 50 in the older layout; the loop runs only from
            // 1.70 on.
            for (std::size_t n = 0; n < setup.InternalLines && setup.Version >= 0x0170; ++n)
                for (std::size_t i = 2; i < 16; ++i)
                    bytes[45 * n + i] = static_cast<std::uint8_t>('a' + random.Below(26));
            break;
        case 16:
            // Exchanges that do not know byte 39 of the services record keep it unused.
            if (effective < 0x0212 || (effective == 0x0212 && setup.HardwareRevision < 6))
                for (std::size_t n = 0; n < setup.InternalLines; ++n)
                    bytes[47 * n + 39] = 0xFF;
            break;
        case 19:
            // The model's trunk modules are of variant 0, which has no use for bit 3.
            for (std::size_t n = 0; n < setup.ExternalLines && setup.Version >= 0x0170; ++n)
                bytes[33 * n] &= static_cast<std::uint8_t>(~0x08);
            break;
        case 24:
            bytes = shortDial.Pool;
            break;
        case 26: {
            const std::size_t size = ModelPartSize(setup, 26, 0);
            // Each system phone has a part of ModelPartSize bytes holding 20 two-byte references
            // in the older phone layout, 32 otherwise.
            const std::size_t references = ModelHasOlderPhones(setup) ? 20 : 32;
            for (std::size_t p = 0; p < setup.SystemPhones; ++p)
                PhoneReferences(shortDialRandom, &bytes[size * p], references, shortDial.Entries);
            break;
        }
        case 27:
            // An E&M record whose last two bytes both came out 0xFF gets 5 in its last byte.
            for (std::size_t n = 0; n < setup.EmLines; ++n)
                if (bytes[32 * n + 30] == 0xFF && bytes[32 * n + 31] == 0xFF)
                    bytes[32 * n + 31] = 5;
            break;
        case 36: {
            // 100 big-endian starts: the first 5 to 44 rise from 0 by steps of 1 to 12, the rest
            // are 0xFFFF. A step is drawn for all 100, so later blocks see the same stream
            // position whatever the table count.
            std::uint16_t start = 0;
            const std::size_t tables = 5 + random.Below(40);
            for (std::size_t t = 0; t < 100; ++t) {
                const std::uint16_t value = t < tables ? start : 0xFFFF;
                bytes[2 * t] = static_cast<std::uint8_t>(value >> 8);
                bytes[2 * t + 1] = static_cast<std::uint8_t>(value);
                start = static_cast<std::uint16_t>(start + 1 + random.Below(12));
            }
            break;
        }
        case 38: // never changed since the factory
            // Bytes 7 to 14 become zero.
            std::fill(bytes.begin() + 7, bytes.begin() + 15, 0);
            break;
        case 39: {
            // Memory descriptions and a serial number as an exchange reports them.
            std::fill(bytes.begin(), bytes.end(), 0);
            const std::string ram = "RAM 512 kB, battery backed";
            const std::string flash = "FLASH 2 MB";
            // A ten-digit number from 1000000000 to 1899999999, copied to bytes 179 to 188.
            const std::string serial = std::to_string(1000000000u + random.Next() % 900000000u);
            std::copy(ram.begin(), ram.end(), bytes.begin() + 9);
            std::copy(flash.begin(), flash.end(), bytes.begin() + 84);
            bytes[178] = setup.HardwareRevision;
            std::copy(serial.begin(), serial.end(), bytes.begin() + 179);
            break;
        }
        case 40:
            bytes = ModelSlots(setup);
            break;
        case 43:
            bytes = DialAnalysis(random, setup, bytes.size());
            break;
        case 44:
            bytes = Routes(random, setup, bytes.size());
            break;
        default:
            break;
        }
        // Older setups get a second pass here; for blocks 0, 15 and 19 the cases above did nothing
        // below 1.70, so ShapeOlderBlock gives them their shape.
        if (setup.Version < 0x0170)
            ShapeOlderBlock(random, setup, id, bytes);
        blocks[id] = std::move(bytes);
    }
    return blocks;
}

} // namespace zelvo::sim
