// A binding ties one control of an editor page to one field of the image. The page declares
// its bindings; the page base loads, stores and enables them all. A binding writes its field
// back only when its control differs from what it showed, so leaving a page without an edit
// never rewrites a byte through a lossy conversion.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "config/TField.h"

namespace zelvo {

class TData;
class TNLS;

// Who may change a bound control: the supervisor alone (the usual case) or every level.
enum class TInputLevel : std::uint8_t { Supervisor, EveryLevel };

class TBinding {
public:
    virtual ~TBinding() = default;
    // Shows the field and remembers what was shown.
    virtual void Load(const TData& data) = 0;
    // Writes the control's value back when it was changed since Load.
    virtual void Store(TData& data) = 0;
    virtual QWidget* Control() const = 0;
    virtual void SetEditable(bool editable) { Control()->setEnabled(editable); }
    // The fields the binding may write: a store writes nothing outside them.
    virtual std::vector<TFieldRef> Fields() const = 0;

    // The level the control is open to, and a condition that must also hold (a box that only
    // means something while another is ticked, say); the page base applies both, and stores
    // nothing from a control whose condition does not hold.
    TInputLevel Level = TInputLevel::Supervisor;
    std::function<bool()> EnabledWhen;
    bool OpenTo(bool supervisor) const {
        return (supervisor || Level == TInputLevel::EveryLevel) && (!EnabledWhen || EnabledWhen());
    }
    // Two controls may stand for the same bits under opposite conditions (TDForm::MakeAlternatives):
    // only the one whose condition holds is stored, so the other, shown but closed, never
    // overwrites what the open one says.
    const TBinding* Alternative = nullptr;
    bool Stands() const { return !Alternative || !EnabledWhen || EnabledWhen(); }
    // Applies the language's texts the binding owns (hint labels); the language file is open.
    virtual void UpdateTexts(const TNLS& /*texts*/) {}
};

// The design-time hint of a number field: "range,Firemně:factory,Krok:step"; the translator
// replaces the two labels by the language's (range-hint rule of tag 8000).
QString RangeHint(int minimum, int maximum, int factory, int step);
// The design-time hint of a default value: "Firemně: value" (default-hint rule of tag 8100).
QString DefaultHint(const QString& value);

} // namespace zelvo
