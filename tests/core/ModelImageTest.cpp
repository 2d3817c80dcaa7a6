// A modelled exchange that holds an image, and an image read from a modelled exchange.
#include <gtest/gtest.h>

#include "config/Symbols.h"

#include "config/TData.h"
#include "file/ConfigFile.h"
#include "model/ModelImage.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

// All exchanges here share these line counts; only the software version and the seed vary, and
// source and target below get different seeds.
sim::TExchangeSetup ExchangeOf(std::uint16_t version, std::uint32_t seed) {
    return sim::TExchangeSetup{.Version = version,
                               .InternalLines = 14,
                               .SystemPhones = 3,
                               .ExternalLines = 5,
                               .EmLines = 2,
                               .GsmLines = 2,
                               .IsdnChannels = 4,
                               .SpeedDialParts = 4,
                               .Seed = seed};
}

class ModelImage : public ::testing::TestWithParam<std::uint16_t> {};

// What one exchange holds, read into an image and given to another exchange of the same
// software, leaves the second holding exactly the first one's blocks.
TEST_P(ModelImage, AnExchangeHoldingAReadImageHoldsTheSameBlocks) {
    const sim::TExchangeModel source(ExchangeOf(GetParam(), 3));
    TData image(TImageVariant::Full);
    ASSERT_TRUE(sim::ReadModelImage(source, image));

    // SetupOfImage reads the setup back out of the image. Its counts must equal those ExchangeOf
    // set, and its hardware revision must be the source's.
    const sim::TExchangeSetup setup = sim::SetupOfImage(image, GetParam());
    EXPECT_EQ(setup.InternalLines, 14);
    EXPECT_EQ(setup.SystemPhones, 3);
    EXPECT_EQ(setup.IsdnChannels, 4);
    EXPECT_EQ(setup.HardwareRevision, source.Setup().HardwareRevision);
    sim::TExchangeModel target(ExchangeOf(GetParam(), 77));
    // HoldImage gives an empty string on success and a message otherwise, which ASSERT_EQ prints.
    ASSERT_EQ(sim::HoldImage(target, image), "");
    for (const int id : source.BlockIds()) {
        if (id == 22)
            continue; // port states are no part of a configuration
        EXPECT_EQ(target.Block(id), source.Block(id)) << "block " << id;
    }
}

// Names are built from the version's high byte, then its two low nibbles: 0x0205 gives v2_05 and
// 0x0174 gives v1_74.
INSTANTIATE_TEST_SUITE_P(Versions, ModelImage, ::testing::Values(0x0174, 0x0205, 0x0212, 0x0220),
                         [](const auto& version) {
                             return "v" + std::to_string(version.param >> 8) + "_" +
                                    std::to_string((version.param >> 4) & 0xF) + std::to_string(version.param & 0xF);
                         });

TEST(ModelImageFit, AnImageThatDoesNotFitTheOlderLayoutsLeavesTheExchangeAsItWas) {
    const sim::TExchangeModel source(ExchangeOf(0x0220, 3));
    TData image(TImageVariant::Full);
    ASSERT_TRUE(sim::ReadModelImage(source, image));
    sim::TExchangeModel older(ExchangeOf(0x0172, 5));
    // The copy taken before the refused HoldImage lets every block be compared, since a failed
    // hold must change nothing.
    const sim::TExchangeModel before = older;
    // Four-digit internal numbers cannot be held by software below 1.74.
    EXPECT_NE(sim::HoldImage(older, image), "");
    for (const int id : older.BlockIds())
        EXPECT_EQ(older.Block(id), before.Block(id)) << "block " << id;
}

} // namespace
} // namespace zelvo

namespace zelvo::sim {
namespace {

TEST(ModelFactory, AnExchangeCanHoldTheFactoryValuesOfItsLines) {
    TExchangeSetup setup{.InternalLines = 10, .SystemPhones = 2, .ExternalLines = 4, .UserPassword = "1111"};
    TExchangeModel model(setup);
    ASSERT_EQ(HoldFactoryValues(model), "");
    TData image(TImageVariant::Full);
    ASSERT_TRUE(ReadModelImage(model, image));
    EXPECT_EQ(CodesToText(image.Record(TTableId::InternalLineNumbers, 9), 4), "21");
    EXPECT_EQ(ReadName(image.Record(TTableId::ExternalLines, 3).subspan(1, 14)), "Vnejsi linka");
    EXPECT_EQ(CodesToText(image.Table(TTableId::GlobalSettings).subspan(93, 4), 4), "1111");
    EXPECT_EQ(CodesToText(image.Table(TTableId::GlobalSettings).subspan(89, 4), 4), "4629");
    EXPECT_EQ(image.Table(TTableId::Departments)[9], 9);
}

} // namespace
} // namespace zelvo::sim
