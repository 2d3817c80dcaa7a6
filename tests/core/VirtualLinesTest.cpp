// What the virtual-line pages rely on: the record's fields and their factory values, the
// label, and the code that names a port elsewhere.
#include <gtest/gtest.h>

#include "config/TData.h"
#include "config/fields/VirtualLineFields.h"
#include "editors/internal/LineLabel.h"

namespace zelvo {
namespace {

// The record is a freshly built full image, so every value read here is the factory value, with no
// write before it.
TEST(VirtualLines, FieldsReadTheFactoryRecord) {
    const TData data(TImageVariant::Full);
    const std::pair<TField, std::uint32_t> numbers[] = {
        {VirtualLine::DialAnalysisMasks, 255}, {VirtualLine::PublicBundle, 255},
        {VirtualLine::DirectBundles, 0},       {VirtualLine::Class, 0},
        {VirtualLine::BusinessMsn, 0},         {VirtualLine::PrivateAppendDdi, 0},
        {VirtualLine::Credit, 0xFFFF},
    };
    // Rows 0 and 198 are the first and the last row of the table: label 1 reads row 0, and label
    // 199, the last one that is not "---", reads row 198.
    for (const std::size_t port : {0u, 198u})
        for (const auto& [field, factory] : numbers) {
            // All of these fields lie in one record, so the offset is what tells a failing field
            // apart.
            SCOPED_TRACE("offset " + std::to_string(field.Offset));
            EXPECT_EQ(ReadNumber(data, {field, port}), factory);
        }
    for (const TField& field : VirtualLineFieldList)
        EXPECT_LE(field.Offset + field.Width, TableRow(field.Table).RecordSize) << field.Offset;
    EXPECT_EQ(ReadText(data, {VirtualLine::Password, 5}), "");
    EXPECT_EQ(ReadText(data, {VirtualPortNumber::Number, 5}), "");
}

TEST(VirtualLines, LabelledByNumberOrPortAndCodedAfterTheInternalLines) {
    TData data(TImageVariant::Full);
    WriteText(data, {VirtualPortNumber::Number, 0}, "500");
    EXPECT_EQ(VirtualLineLabel(data, 1), "500");
    EXPECT_EQ(VirtualLineLabel(data, 2), "V2");
    EXPECT_EQ(VirtualLineLabel(data, 199), "V199");
    EXPECT_EQ(VirtualLineLabel(data, 0), "---");
    EXPECT_EQ(VirtualLineLabel(data, 200), "---") << "beyond the table, never a read past it";
    EXPECT_EQ(VirtualPortCode(1), 56);
    EXPECT_EQ(VirtualPortCode(199), 254) << "255 stays none";
}

} // namespace
} // namespace zelvo
