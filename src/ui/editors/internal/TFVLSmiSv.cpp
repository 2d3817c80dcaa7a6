/*
 * Builds the direct-selection bundles page as a line matrix: eight check columns on the
 * InternalLine::DirectBundles field, one per bit, all open at every level, under one group heading
 * that spans them all.
 */
#include "editors/internal/TFVLSmiSv.h"

#include <array>

#include "config/fields/InternalLineFields.h"
#include "editors/internal/InternalLineMatrixTexts.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
// One heading per column; the array's size also sets how many columns the group heading spans.
constexpr std::array<const char*, 8> BundleHeadings = {"1", "2", "3", "4", "5", "6", "7", "8"};
} // namespace

TFVLSmiSv::TFVLSmiSv(QWidget* owner, TData& image, TNLS& texts)
    : TLineMatrixPage(owner, image, texts,
                      BitColumns(InternalLine::DirectBundles, BundleHeadings, TInputLevel::EveryLevel)) {
    using namespace InternalLineMatrixText;
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Smí přímou volbou na svazky"));
    SetTag(this, BundlesCaption);
    Matrix().AddGroupHeading(0, static_cast<int>(BundleHeadings.size()), BundlesHeading, "Přístupné svazky");
}

} // namespace zelvo
