// The commands of a popup menu declared as rows: the command, its action's tag (section
// "Menu") and its design-time caption. AddMenuCommands makes the tagged actions in row order
// and hands each its command when it is chosen; the actions come back indexed by the
// command's value, so the rows name every command of the enumeration once.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <array>
#include <cstddef>

#include "widgets/Tags.h"

namespace zelvo {

template <typename TCommand> struct TMenuCommandRow {
    TCommand Command;
    int Tag;
    const char* Design;
};

template <typename TCommand, std::size_t N, typename TRun>
std::array<QAction*, N> AddMenuCommands(QMenu* menu, const std::array<TMenuCommandRow<TCommand>, N>& rows,
                                        QObject* context, TRun run) {
    std::array<QAction*, N> actions{};
    for (const TMenuCommandRow<TCommand>& row : rows) {
        QAction* action = menu->addAction(QString::fromUtf8(row.Design));
        SetTag(action, row.Tag);
        const TCommand command = row.Command;
        QObject::connect(action, &QAction::triggered, context, [run, command] { run(command); });
        actions[static_cast<std::size_t>(command)] = action;
    }
    return actions;
}

} // namespace zelvo
