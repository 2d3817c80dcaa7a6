// The kinds of bindings editor pages declare.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "config/TField.h"
#include "editors/TBinding.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace zelvo {

// A number edit: shown = stored * Step + Base; the edit offers Minimum..Maximum in Step steps.
class TNumberBinding : public TBinding {
public:
    using TRange = TFieldRange;
    TNumberBinding(QSpinBox* edit, TFieldRef field, TRange range);
    // The range, step and factory value the field declares.
    TNumberBinding(QSpinBox* edit, TFieldRef field) : TNumberBinding(edit, field, field.Field.Range) {}
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    std::vector<TFieldRef> Fields() const override { return {Field}; }
    void UpdateTexts(const TNLS& texts) override;

private:
    QSpinBox* Edit;
    TFieldRef Field;
    TRange Range;
    int Shown = 0;
};

// A check box on one bit (or on a byte that is 0 or not).
class TCheckBinding : public TBinding {
public:
    TCheckBinding(QCheckBox* box, TFieldRef field, bool inverted = false);
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    std::vector<TFieldRef> Fields() const override { return {Field}; }

private:
    QCheckBox* Box;
    TFieldRef Field;
    bool Inverted;
    bool Shown = false;
};

// A selector of coded entries: each entry keeps the code it stores; an empty selection
// stores 255. A stored code no entry offers shows empty and is written back unchanged
// unless the user chose an entry: a selector offering fewer entries than another page must
// not erase what that page set.
class TSelectorBinding : public TBinding {
public:
    struct TEntry {
        QString Text;
        std::uint32_t Code;
        QString Hint = {}; // shown over the entry in the open list
    };
    TSelectorBinding(QComboBox* box, TFieldRef field, std::vector<TEntry> entries);
    ~TSelectorBinding() override;
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    std::vector<TFieldRef> Fields() const override { return {Field}; }
    void SetEntries(std::vector<TEntry> entries);

    // The code the selector stands for: its entry's, or, while it shows empty, the code it
    // keeps (255 when it was emptied).
    std::uint32_t ShownCode() const;
    // Shows a code as a load would, but as an edit: its entry, or empty while keeping a code
    // no entry offers, so that the store writes it.
    void ShowCode(std::uint32_t code);

private:
    int IndexOf(std::uint32_t code) const;

    QComboBox* Box;
    TFieldRef Field;
    std::vector<TEntry> Entries;
    std::uint32_t StoredCode = 255; // what the field held at the load or the last store
    std::uint32_t KeptCode = 255;   // what an empty selection stands for, until the selection moves
    QMetaObject::Connection Moves;
};

// A selector whose entries follow the image and the language: they are made again on every
// load (line numbers change on other pages, capacities with module operations) and on every
// change of texts.
class TFollowingSelectorBinding : public TSelectorBinding {
public:
    using TEntries = std::function<std::vector<TEntry>(const TData& data, const TNLS& texts)>;
    TFollowingSelectorBinding(QComboBox* box, TFieldRef field, const TData& data, const TNLS& texts, TEntries entries);
    void Load(const TData& data) override;
    void UpdateTexts(const TNLS& texts) override;

private:
    const TData& Data;
    const TNLS& Texts;
    TEntries MakeEntries;
};

// A text edit on a number in symbol codes.
class TTextBinding : public TBinding {
public:
    TTextBinding(QLineEdit* edit, TFieldRef field);
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    std::vector<TFieldRef> Fields() const override { return {Field}; }

protected:
    // The field's bytes as the edit shows them, and back.
    virtual QString Decode(const std::string& stored) const;
    virtual std::string Encode(const QString& shown) const;

private:
    QLineEdit* Edit;
    TFieldRef Field;
    QString Shown;
};

// A credit edit on a 16-bit field of tariff units, shown in money at the unit price the image
// holds, or as the no-limit text. Leaving the edit shows the amount that will be stored: a
// whole number of units, never more than a limit can hold. Without a price the stored units
// are shown read-only and nothing is stored.
class TCreditBinding : public TBinding {
public:
    TCreditBinding(QLineEdit* edit, TFieldRef field, const TNLS& texts);
    void Load(const TData& data) override;
    void Store(TData& data) override;
    QWidget* Control() const override;
    std::vector<TFieldRef> Fields() const override { return {Field}; }
    void UpdateTexts(const TNLS& texts) override;

private:
    void ShowAllowed();

    QLineEdit* Edit;
    TFieldRef Field;
    std::uint16_t Price = 0;
    QString NoLimit = QString::fromUtf8("Bez omezení");
    QString Shown;
};

// A text edit on a fixed-width name. Names are Windows-1250 bytes; a character the code page
// lacks is stored as "?".
class TNameBinding : public TTextBinding {
public:
    using TTextBinding::TTextBinding;

protected:
    QString Decode(const std::string& stored) const override;
    std::string Encode(const QString& shown) const override;
};

} // namespace zelvo
