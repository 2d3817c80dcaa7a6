/*
 * Builds the dial-analysis mask page as a check matrix with one supervisor-only column per heading
 * 1..4 on each line's mask byte. It then tells the matrix to write whole rows of that byte.
 */
#include "editors/internal/TFVLMaskaArs.h"

#include <array>

#include "config/fields/InternalLineFields.h"
#include "editors/internal/InternalLineMatrixTexts.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr std::array<const char*, 4> MaskHeadings = {"1", "2", "3", "4"};
} // namespace

TFVLMaskaArs::TFVLMaskaArs(QWidget* owner, TData& image, TNLS& texts)
    : TLineMatrixPage(owner, image, texts,
                      BitColumns(InternalLine::DialAnalysisMasks, MaskHeadings, TInputLevel::Supervisor)) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Maska pro analýzu volby"));
    SetTag(this, InternalLineMatrixText::MasksCaption);
    Matrix().WriteRowsWhole(InternalLine::DialAnalysisMasks);
}

} // namespace zelvo
