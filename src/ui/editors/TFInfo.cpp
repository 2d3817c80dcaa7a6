#include "editors/TFInfo.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include "config/DosDateTime.h"
#include "config/TData.h"
#include "app/Tags.h"
#include "text/Cp1250.h"
#include "text/TNLS.h"

namespace zelvo {

namespace {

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
    SupervisorChangeTag = 200000, // a caption of its own that no language replaces
    CaptionText = 1700,
};

QString Windows1250(ConstBytes bytes) {
    return QString::fromStdString(Cp1250ToUtf8(ReadName(bytes)));
}

QString DateText(std::uint32_t packed) {
    const auto parts = DecodeDosDateTime(packed);
    if (!parts)
        return {};
    const QDateTime when(QDate(parts->Year, parts->Month, parts->Day), QTime(parts->Hour, parts->Minute, parts->Second));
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
    Grid->addWidget(changes, Grid->rowCount(), 0, 1, 2);
    Rows.emplace_back(changes, nullptr);
    AddRow(UserChangeTag, QStringLiteral("Uživatel"));
    AddRow(SupervisorChangeTag, QStringLiteral("Supervisor"));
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
    for (const auto& [caption, value] : Rows)
        if (Tag(caption) == tag && value)
            return value->text();
    return {};
}

void TFInfo::Reload() {
    const TData& image = Image();
    const auto header = image.Table(TTableId::CapacityHeader);
    const auto info = image.Table(TTableId::ExchangeInfo);
    const auto modem = image.Table(TTableId::ModemSettings);
    auto set = [&](int tag, const QString& text) {
        for (auto& [caption, value] : Rows)
            if (Tag(caption) == tag && value)
                value->setText(text);
    };
    set(VersionTag, QStringLiteral("%1.%2").arg(header[0]).arg(header[1], 2, 16, QLatin1Char('0')));
    const int internal = header[2] - header[3] - image.AudioPortCount();
    set(InternalTag, QString::number(internal));
    set(PhonesTag, QString::number(header[3]));
    set(ExternalTag, QString::number(header[4]));
    set(EmTag, QString::number(header[5] & 0x0F));
    set(IsdnTag, QString::number(header[6]));
    set(GsmTag, QString::number(header[5] >> 4));
    set(AudioTag, QString::number(image.AudioPortCount()));
    set(RevisionTag, QStringLiteral("%1").arg(info[178], 2, 16, QLatin1Char('0')).toUpper());
    set(SerialTag, Windows1250(info.subspan(179, 10)));
    set(UserChangeTag, DateText(GetLe32(modem, 7)));
    set(SupervisorChangeTag, DateText(GetLe32(modem, 11)));
    const bool memoryKnown = info[0] != 0xFF;
    Ram->setText(Windows1250(info.subspan(9, 64)));
    Flash->setText(Windows1250(info.subspan(84, 64)));
    for (QLabel* label : {RamCaption, Ram, FlashCaption, Flash})
        label->setVisible(memoryKnown);
}

void TFInfo::UpdateTexts() {
    TDForm::UpdateTexts();
    setWindowTitle(Text(CaptionText));
}

} // namespace zelvo
