/*
 * Loads the log into the box on construction, decoding Windows-1250 and turning every line end
 * into a line feed; a read failure is kept in Failure, which makes Loaded false and the box
 * read-only. showEvent refuses an unread log once, and done writes the box back through Write only
 * when Changed. Original holds the lines after loading and after each successful write, so it is
 * the baseline both checks compare with.
 */
#include "link/TFPBXLog.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "storage/SafeWrite.h"
#include "text/Cp1250.h"
#include "text/TNLS.h"
#include "text/Utf8.h"
#include "widgets/CenterOver.h"
#include "widgets/Cp1250Text.h"
#include "widgets/PlainTextLines.h"
#include "widgets/RefuseWhenShown.h"
#include "widgets/TQuestions.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

TFPBXLog::TFPBXLog(QWidget* owner, TNLS& texts, std::filesystem::path logFile)
    : QDialog(owner), Nls(texts), Path(std::move(logFile)) {
    setSizeGripEnabled(true);
    Text = new QPlainTextEdit(this);
    Text->setTabChangesFocus(true);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setMinimumSize(420, 240);
    Close = new QPushButton(QString::fromUtf8("Zavřít"), this);
    SetTag(Close, 113);
    Close->setDefault(true);
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addLayout(buttons);

    QFile file(QString::fromStdString(Path.string()));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        QString text = QString::fromStdString(Cp1250ToUtf8(std::string_view(bytes.constData(), bytes.size())));
        // Lines end in CR LF as the log is written; a lone CR or LF from elsewhere ends one too.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        Text->setPlainText(text);
    } else {
        // Text 9409 is filled with the path and the system's reason; a non-empty Failure is all
        // that makes Loaded false.
        Failure =
            QString::fromStdString(Nls.GetText(9409)).arg(QString::fromStdString(Path.string()), file.errorString());
        Text->setReadOnly(true);
    }
    // Compared later with the box's own lines, so the line ends read above count as unchanged.
    Original = Lines();
    UpdateTexts();
    resize(640, 420);
    Text->setFocus();
    CenterOver(owner, this);
}

void TFPBXLog::UpdateTexts() {
    TTranslator(Nls).TranslateForm(this, true);
    // An empty common text 9406 falls back to the built-in caption, followed by a dash and the
    // log's file name.
    const std::string caption = Nls.CommonText(9406);
    setWindowTitle(QString::fromStdString(caption.empty() ? "Záznam událostí" : caption) + QString::fromUtf8(" – ") +
                   QString::fromStdString(Path.filename().string()));
}

QString TFPBXLog::Lines() const {
    return PlainTextLines(*Text).join('\n');
}

// An unread log never counts as changed, so its empty box is never written over the file.
bool TFPBXLog::Changed() const {
    return Loaded() && Lines() != Original;
}

void TFPBXLog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown limits the refusal to the first showing; a loaded log needs none.
    if (Shown || Loaded())
        return;
    Shown = true;
    RefuseWhenShown(*this, QString::fromStdString(Nls.GetText(2031)), Failure);
}

bool TFPBXLog::Write(QString& reason) {
    const QString text = Lines();
    QString lines = text;
    // Line feeds become CR LF again, as the log is written: lines "a" and "b" become "a\r\nb". The
    // text without the added CRs is kept for Original.
    lines.replace('\n', QStringLiteral("\r\n"));
    const std::optional<std::string> bytes = Utf8ToCp1250(lines.toStdString());
    if (!bytes) {
        // Utf8ToCp1250 gave no bytes, so the reason names the first character the code page lacks,
        // found in the text without CRs; ReplacementCharacter is named when the search finds none.
        const char32_t character = FirstOutsideCp1250(text).value_or(ReplacementCharacter);
        reason = QString::fromStdString(Nls.GetText(9408)).arg(DescribeCharacter(character));
        return false;
    }
    std::string failure;
    if (!WriteFileSafely(Path, std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                         failure)) {
        reason = QString::fromStdString(failure);
        return false;
    }
    // Only a successful write moves Original, so Changed turns false and a later close does not
    // write again.
    Original = text;
    return true;
}

void TFPBXLog::done(int result) {
    QString reason;
    // Every way of closing ends here: the button, Esc, or the refusal of an unread log. A failed
    // write asks with text 9407, and any answer but No returns without closing, so nothing typed
    // is lost.
    if (Changed() && !Write(reason)) {
        const QString question =
            QString::fromStdString(Nls.GetText(9407)).arg(QString::fromStdString(Path.string()), reason);
        if (TQuestions::Ask(this, QString::fromStdString(Nls.GetText(2031)), question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) != QMessageBox::No)
            return;
    }
    QDialog::done(result);
}

} // namespace zelvo
