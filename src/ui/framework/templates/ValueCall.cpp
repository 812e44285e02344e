/*
 * Calls a method or writes a property of a target object by name, with loosely typed arguments.
 * FindOperation picks the property or the best overload, Fit converts the arguments to its
 * parameter types, and Invoke passes them to Qt. Both steps grade arguments with MatchOf, so the
 * choice and the conversion follow the same rules.
 */
#include "ui/framework/templates/ValueCall.h"

#include "host/core/HostLog.h"

#include <QMetaMethod>
#include <QVarLengthArray>

namespace Quorvane::SveldLayout {
namespace {

// Ordered from worst to best, as the grades are compared and combined with std::min.
enum class Match { None, AsText, Widened, Exact };

Match MatchOf(const QVariant& argument, QMetaType parameter)
{
    const QMetaType type = argument.metaType();
    const auto isReal = [](QMetaType it) { return it.id() == QMetaType::Float || it.id() == QMetaType::Double; };
    // An invalid variant, which stands for null, fits any parameter; Fit() fills it in later.
    if (!type.isValid() || type == parameter || parameter.id() == QMetaType::QVariant)
        return Match::Exact;
    // An int may become a real, but not the reverse: 2.5 for an int parameter gives None.
    if (isReal(parameter) && (isReal(type) || type.id() == QMetaType::Int))
        return Match::Widened;
    if (type.metaObject() && parameter.metaObject() && type.metaObject()->inherits(parameter.metaObject()))
        return Match::Widened;
    return parameter.id() == QMetaType::QString ? Match::AsText : Match::None;
}

Match WorstMatch(const ValueArguments& arguments, const QList<QMetaType>& parameters)
{
    // A wrong count caps the grade at AsText. For one string, f(QString) is Exact while f(QString,
    // int) gets AsText and loses.
    Match worst = arguments.size() == parameters.size() ? Match::Exact : Match::AsText;
    for (qsizetype index = 0; index < std::min(arguments.size(), parameters.size()); ++index)
        worst = std::min(worst, MatchOf(arguments[index], parameters[index]));
    return worst;
}

QString TextForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return ToText(value.toBool());
    case QMetaType::Float:
        return ToText(value.toFloat());
    case QMetaType::Double:
        return ToText(value.toDouble());
    case QMetaType::QColor: {
        // "#RRGGBBAA", which is what the colour appliers read. Qt writes the alpha first.
        const QString argb = value.value<QColor>().name(QColor::HexArgb).toUpper();
        // "#80FF0000" becomes "#FF000080".
        return '#' + argb.sliced(3) + argb.sliced(1, 2);
    }
    default:
        return value.toString();
    }
}

}

QList<QMetaType> ValueCall::ParameterTypes() const
{
    const auto operation = FindOperation({});
    return operation ? operation->parameters : QList<QMetaType>();
}

// Takes the arguments by value because Fit() rewrites them in place.
bool ValueCall::Invoke(ValueArguments arguments) const
{
    const auto operation = FindOperation(arguments);
    if (!operation || !Fit(arguments, operation->parameters))
        return false;
    if (!_property.isEmpty())
        return _target->metaObject()->property(operation->index).write(_target, arguments.front());

    // Qt reserves the first address for the return value; null discards it.
    QVarLengthArray<void*> addresses{nullptr};
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const bool takesVariant = operation->parameters[index].id() == QMetaType::QVariant;
        // A QVariant parameter needs the address of the variant itself, other types that of the
        // value inside. These addresses point into the list, so it must not change before the
        // call.
        addresses.push_back(takesVariant ? &arguments[index] : arguments[index].data());
    }
    QMetaObject::metacall(_target, QMetaObject::InvokeMetaMethod, operation->index, addresses.data());
    return true;
}

void ValueCall::InvokeDefault() const
{
    if (_initial.isValid())
        Invoke({_initial});
}

std::optional<ValueCall::Operation> ValueCall::FindOperation(const ValueArguments& arguments) const
{
    if (!_target)
        return std::nullopt;
    const QMetaObject& type = *_target->metaObject();
    if (!_property.isEmpty()) {
        // Properties have no overloads, so the arguments play no part here.
        const int index = type.indexOfProperty(_property.constData());
        return index < 0 ? std::nullopt : std::optional(Operation{index, {type.property(index).metaType()}});
    }

    std::optional<Operation> best;
    for (int index = 0; index < type.methodCount(); ++index) {
        const QMetaMethod method = type.method(index);
        if (method.name() != _method)
            continue;
        Operation candidate{index, {}};
        for (int parameter = 0; parameter < method.parameterCount(); ++parameter)
            candidate.parameters += method.parameterMetaType(parameter);
        // On a tie the earlier method stays, which has the lower index.
        if (!best || WorstMatch(arguments, candidate.parameters) > WorstMatch(arguments, best->parameters))
            best = candidate;
    }
    return best;
}

bool ValueCall::Fit(ValueArguments& arguments, const QList<QMetaType>& parameters) const
{
    // Surplus arguments are reported and cut off, but the call still goes ahead.
    if (arguments.size() > parameters.size())
        HostLog::Error(Format("Too many parameters for {0} -- expected: {1}", OperationName(), parameters.size()));
    // Missing arguments become invalid variants, which turn into default values below: f(QString,
    // int) called with "a" receives "a" and 0.
    arguments.resize(parameters.size());

    for (qsizetype index = 0; index < arguments.size(); ++index) {
        QVariant& argument = arguments[index];
        const QMetaType parameter = parameters[index];
        switch (MatchOf(argument, parameter)) {
        case Match::None:
            HostLog::Error(Format("{0}. parameter in {1} has the wrong type. Expected: {2} - Is: {3}. Aborting!",
                index + 1, OperationName(), parameter.name(), argument.typeName()));
            return false;
        case Match::AsText:
            argument = TextForm(argument);
            break;
        case Match::Widened:
            argument.convert(parameter);
            break;
        case Match::Exact:
            // A QVariant parameter keeps the invalid variant, so the callee can tell null from a
            // default value.
            if (!argument.isValid() && parameter.id() != QMetaType::QVariant)
                argument = QVariant(parameter);
        }
    }
    return true;
}

QString ValueCall::OperationName() const
{
    // Drops the namespace and the suffix that QML adds to its types: "Ui::Button_QMLTYPE_3" is
    // logged as "Button".
    const QString type = QString(_target->metaObject()->className()).section("::", -1).section("_QML", 0, 0);
    return type + '.' + (_property.isEmpty() ? _method : _property);
}

}
