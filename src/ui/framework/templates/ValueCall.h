#pragma once

#include "ui/framework/templates/ValueArguments.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Quorvane::SveldLayout {

/// What a value name of a content does: it calls `method` of `target`, or writes its `property`.
class ValueCall : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Value)
    Q_PROPERTY(QString name MEMBER _name)
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget)
    Q_PROPERTY(QByteArray method MEMBER _method)
    Q_PROPERTY(QByteArray property MEMBER _property)
    /// The argument of the call that is made before the app's values are applied.
    Q_PROPERTY(QVariant initial MEMBER _initial)

public:
    const QString& Name() const { return _name; }
    QObject* Target() const { return _target; }
    void SetTarget(QObject* target) { _target = target; }

    /// Empty when the target has no such method or property.
    QList<QMetaType> ParameterTypes() const;

    /// False when nothing was called.
    bool Invoke(ValueArguments arguments) const;
    void InvokeDefault() const;

private:
    struct Operation {
        int index;
        QList<QMetaType> parameters;
    };

    /// Of several overloads, the one that suits the arguments best.
    std::optional<Operation> FindOperation(const ValueArguments& arguments) const;
    bool Fit(ValueArguments& arguments, const QList<QMetaType>& parameters) const;
    QString OperationName() const;

    QString _name;
    QPointer<QObject> _target;
    QByteArray _method;
    QByteArray _property;
    QVariant _initial;
};

}
