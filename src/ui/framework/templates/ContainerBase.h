#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/templates/IContainerData.h"

namespace Quorvane::SveldLayout {

/// Keeps one scene object under `contentParent` for each content of its data.
class ContainerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The name under which the enclosing layout offers this part.
    Q_PROPERTY(QString key MEMBER _key)
    Q_PROPERTY(Quorvane::SceneObject* contentParent READ ContentParent WRITE SetContentParent)

public:
    const QString& Key() const { return _key; }
    SceneObject* ContentParent() const { return _contentParent; }
    void SetContentParent(SceneObject* parent) { _contentParent = parent; }

protected:
    void ShowContentsOf(IContainerData& data);

private:
    void Show(const ContentDataPtr& content);
    void Remove(const ContentDataPtr& content);

    QString _key;
    Ref<SceneObject> _contentParent;
    /// Not found by child index: a removed object stays among the children until the end of the frame.
    std::vector<std::pair<const ContentData*, Ref<SceneObject>>> _shown;
};

}
