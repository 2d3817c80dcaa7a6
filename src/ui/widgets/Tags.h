// Every translatable widget and menu action carries its tag, the key of its texts in the
// language file, as the dynamic property "tag". Tag 0 means "not translated" for most
// controls (forms and tab sheets look it up all the same).
#pragma once

class QObject;

namespace zelvo {

inline constexpr const char* TagProperty = "tag";

void SetTag(QObject* object, int tag);
// 0 when the object has no tag.
int Tag(const QObject* object);

} // namespace zelvo
