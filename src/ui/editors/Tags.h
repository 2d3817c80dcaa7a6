// Every translatable widget carries its tag, the key of its texts in the language file.
#pragma once

#include <QWidget>

namespace zelvo {

inline void SetTag(QObject* object, int tag) { object->setProperty("tag", tag); }
inline int TagOf(const QObject* object) { return object->property("tag").toInt(); }

} // namespace zelvo
