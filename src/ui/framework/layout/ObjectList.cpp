/*
 * Converts between a template's variant value and the list of scene object references.
 */
#include "ui/framework/layout/ObjectList.h"

#include "ui/framework/resolution/TemplateMap.h"

namespace Quorvane::SveldUi {

void ObjectList::Author(const QVariant& objects)
{
    const QVariant plain = PlainValue(objects);
    if (!plain.isValid())
        return;
    clear();
    // A single object is wrapped into a list of one. An element that holds no SceneObject becomes
    // a null entry, so positions are kept.
    for (const QVariant& object : plain.typeId() == QMetaType::QVariantList ? plain.toList() : QVariantList{plain})
        emplace_back(object.value<SceneObject*>());
}

QVariant ObjectList::Authored() const
{
    QVariantList objects;
    for (SceneObject* object : *this)
        objects += QVariant::fromValue(object);
    return objects;
}

}
