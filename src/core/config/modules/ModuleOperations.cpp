/*
 * Each operation builds a TModulePlan over the image and stages its steps on the plan. It calls
 * Apply only after every step has succeeded. On the first failed step it returns false before
 * Apply is reached.
 */
#include "config/modules/ModuleOperations.h"

#include "config/modules/TModulePlan.h"

namespace zelvo::modules {

bool InsertModule(TData& data, std::size_t slot, std::uint8_t type) {
    TModulePlan plan(data);
    if (!plan.Insert(slot, type))
        return false;
    plan.Apply();
    return true;
}

bool RemoveModule(TData& data, std::size_t slot) {
    TModulePlan plan(data);
    if (!plan.Remove(slot))
        return false;
    plan.Apply();
    return true;
}

bool MoveModule(TData& data, std::size_t from, std::size_t to) {
    TModulePlan plan(data);
    if (!plan.Occupied(from))
        return false;
    // The type is read before Remove, which takes the module out of the slot.
    const std::uint8_t type = plan.Type(from);
    TClipard clipboard;
    if (!plan.Remove(from, &clipboard) || !plan.Insert(to, type, &clipboard))
        return false;
    plan.Apply();
    return true;
}

bool SwapModules(TData& data, std::size_t a, std::size_t b) {
    TModulePlan plan(data);
    if (a == b || !plan.Occupied(a) || !plan.Occupied(b))
        return false;
    const std::uint8_t typeA = plan.Type(a);
    const std::uint8_t typeB = plan.Type(b);
    TClipard first;
    TClipard second;
    // Both modules come out before either goes in, so both slots are empty for the inserts. Each
    // clipboard carries one module's lines into the other slot.
    if (!plan.Remove(a, &first) || !plan.Remove(b, &second) || !plan.Insert(a, typeB, &second) ||
        !plan.Insert(b, typeA, &first))
        return false;
    plan.Apply();
    return true;
}

bool SwapLines(TData& data, std::uint8_t moduleKind, std::size_t a, std::size_t b) {
    const TModuleKinds kinds = KindsOfModule(moduleKind);
    if (kinds.Count == 0)
        return false;
    // A system-telephone module's telephones; its internal lines are internal lines.
    const TLineKind kind = kinds.Kinds[kinds.Count - 1];
    TModulePlan plan(data);
    // ModuleRecords gives the run length: two lines, or one ISDN record of two channels.
    if (!plan.SwapRuns(kind, a, b, ModuleRecords(kind)))
        return false;
    plan.Apply();
    return true;
}

} // namespace zelvo::modules
