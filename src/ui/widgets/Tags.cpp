/*
 * Stores and reads an object's tag as an int dynamic property; a missing property reads as 0.
 */
#include "widgets/Tags.h"

#include <QObject>
#include <QVariant>

namespace zelvo {

void SetTag(QObject* object, int tag) {
    object->setProperty(TagProperty, tag);
}

int Tag(const QObject* object) {
    return object->property(TagProperty).toInt();
}

} // namespace zelvo
