/*
 * Fills a read-only grid of caption and value labels from ExchangeInformationOf the image after
 * each reload. Each row pairs a tagged caption with a selectable value label in Rows, and values
 * are set and read by matching the caption's tag. The RAM and FLASH rows sit outside Rows and show
 * only when the memory is known. Serial number and memory texts are converted from Windows-1250,
 * and dates use the system locale's short format.
 */
#include "editors/TFInfo.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include "config/ExchangeInformation.h"
#include "config/TData.h"
#include "text/Cp1250.h"
#include "text/TNLS.h"
#include "text/TranslationRules.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// Caption tags; each is also the key by which AfterReload and Value find a row's value label.
enum : int {
    VersionTag = 1001,
    InternalTag = 1701,
    PhonesTag = 1702,
    ExternalTag = 1703,
    EmTag = 1704,
    IsdnTag = 1705,
    GsmTag = 1706,
    AudioTag = 1707,
    RevisionTag = 1003,
    SerialTag = 1004,
    UserChangeTag = 1002,
    ChangesTag = 1710,
    SupervisorChangeTag = LabelTag::Untranslated, // a caption of its own that no language replaces
    CaptionText = 1700,
};

// The image holds these texts in the Windows-1250 code page, so they become UTF-8 before Qt reads
// them.
QString Windows1250(const std::string& text) {
    return QString::fromStdString(Cp1250ToUtf8(text));
}

// An absent date gives an empty text, so its row shows blank.
QString DateText(const std::optional<TDosDateTimeParts>& parts) {
    if (!parts)
        return {};
    const QDateTime when(QDate(parts->Year, parts->Month, parts->Day),
                         QTime(parts->Hour, parts->Minute, parts->Second));
    return QLocale::system().toString(when, QLocale::ShortFormat);
}

} // namespace

TFInfo::TFInfo(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    SupervisorOnly = false; // nothing to edit
    Grid = new QGridLayout(this);
    AddRow(VersionTag, QStringLiteral("Verze"));
    AddRow(InternalTag, QStringLiteral("VL"));
    AddRow(PhonesTag, QStringLiteral("SYS"));
    AddRow(ExternalTag, QStringLiteral("CO"));
    AddRow(EmTag, QStringLiteral("E&M"));
    AddRow(IsdnTag, QStringLiteral("ISDN"));
    AddRow(GsmTag, QStringLiteral("GSM"));
    AddRow(AudioTag, QStringLiteral("Audio"));
    AddRow(RevisionTag, QStringLiteral("Revize"));
    // RAM and FLASH are placed by hand and kept out of Rows, so Value and the tag lookup never
    // reach them.
    const int memoryRow = Grid->rowCount();
    RamCaption = new QLabel(QStringLiteral("RAM"), this);
    Ram = new QLabel(this);
    FlashCaption = new QLabel(QStringLiteral("FLASH"), this);
    Flash = new QLabel(this);
    Grid->addWidget(RamCaption, memoryRow, 0);
    Grid->addWidget(Ram, memoryRow, 1);
    Grid->addWidget(FlashCaption, memoryRow + 1, 0);
    Grid->addWidget(Flash, memoryRow + 1, 1);
    AddRow(SerialTag, QStringLiteral("Výrobní číslo"));
    auto* changes = new QLabel(QStringLiteral("Poslední změna"), this);
    SetTag(changes, ChangesTag);
    QFont bold = changes->font();
    bold.setBold(true);
    changes->setFont(bold);
    // The bold heading spans both columns; its null value keeps it out of Value and the tag
    // lookup.
    Grid->addWidget(changes, Grid->rowCount(), 0, 1, 2);
    Rows.emplace_back(changes, nullptr);
    AddRow(UserChangeTag, QStringLiteral("Uživatel"));
    AddRow(SupervisorChangeTag, QStringLiteral("Supervisor"));
    // A stretching empty row below keeps the rows packed at the top, and column 1 takes the spare
    // width.
    Grid->setRowStretch(Grid->rowCount(), 1);
    Grid->setColumnStretch(1, 1);
}

QLabel* TFInfo::AddRow(int tag, const QString& designCaption) {
    auto* caption = new QLabel(designCaption, this);
    SetTag(caption, tag);
    auto* value = new QLabel(this);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int row = Grid->rowCount();
    Grid->addWidget(caption, row, 0);
    Grid->addWidget(value, row, 1);
    Rows.emplace_back(caption, value);
    return value;
}

QString TFInfo::Value(int tag) const {
    // Returns the first row whose caption has the tag and a value label; the heading row's null
    // value is skipped.
    for (const auto& [caption, value] : Rows)
        if (Tag(caption) == tag && value)
            return value->text();
    return {};
}

void TFInfo::AfterReload() {
    const TExchangeInformation about = ExchangeInformationOf(Image());
    auto set = [&](int tag, const QString& text) {
        for (auto& [caption, value] : Rows)
            if (Tag(caption) == tag && value)
                value->setText(text);
    };
    set(VersionTag, QString::fromStdString(about.Version));
    set(InternalTag, QString::number(about.InternalLines));
    set(PhonesTag, QString::number(about.SystemPhones));
    set(ExternalTag, QString::number(about.ExternalLines));
    set(EmTag, QString::number(about.EmLines));
    set(IsdnTag, QString::number(about.IsdnChannels));
    set(GsmTag, QString::number(about.GsmLines));
    set(AudioTag, QString::number(about.AudioPorts));
    set(RevisionTag, QString::fromStdString(about.Revision));
    set(SerialTag, Windows1250(about.SerialNumber));
    set(UserChangeTag, DateText(about.UserChange));
    set(SupervisorChangeTag, DateText(about.SupervisorChange));
    Ram->setText(Windows1250(about.Ram));
    Flash->setText(Windows1250(about.Flash));
    // Unknown memory hides captions and values alike, rather than leaving empty rows.
    for (QLabel* label : {RamCaption, Ram, FlashCaption, Flash})
        label->setVisible(about.MemoryKnown);
}

void TFInfo::UpdateTexts() {
    // The window title is set from the page's caption text after the base pass has translated the
    // tagged labels.
    TDForm::UpdateTexts();
    setWindowTitle(Text(CaptionText));
}

} // namespace zelvo
