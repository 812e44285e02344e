/*
 * Turns the loosely typed values of a template into numbers and enum values, and raises
 * FormatException where one does not fit. PlainValue unwraps script values, AsList splits the
 * result into items, and ReadNumbers converts and counts them. TemplateMap removes each key as it
 * is read, which is how Finish knows the ones nobody asked for.
 */
#include "ui/framework/resolution/TemplateMap.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

#include <QJSValue>

namespace Quorvane::SveldUi {
namespace {

QVariantList AsList(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList:
        return value.toList();
    case QMetaType::QString:
        // The pieces are still text here; ReadNumbers converts them one by one.
        return QVariant(value.toString().split(',')).toList();
    case QMetaType::QPointF:
        return {value.toPointF().x(), value.toPointF().y()};
    default:
        return {value};
    }
}

}

QVariant PlainValue(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

std::vector<float> ReadNumbers(const QVariant& value, int count)
{
    std::vector<float> numbers;
    for (const QVariant& item : AsList(PlainValue(value))) {
        bool isNumber = false;
        numbers.push_back(item.toFloat(&isNumber));
        // The NaN test is separate because the text "nan" converts successfully.
        if (!isNumber || std::isnan(numbers.back()))
            throw FormatException(Format("A template gives '{0}' where a number belongs.", item.toString()));
    }
    // With a count of 2, a lone 5 becomes 5 and 5. An empty list has no number to repeat and fails
    // the count below.
    if (numbers.size() == 1)
        return std::vector<float>(count, numbers.front());
    if (std::ssize(numbers) != count)
        throw FormatException(Format("A template gives {0} numbers in place of {1}.", numbers.size(), count));
    return numbers;
}

int TemplateMap::ReadName(const EnumInfo& type, const QString& name)
{
    const auto value = type.ValueOf(name);
    if (!value)
        throw FormatException(Format("A template gives '{0}', which is no {1}.", name, type.Name()));
    return *value;
}

void TemplateMap::Finish() const
{
    // Only one key is named, the first in sorted order, even if several are left.
    if (!_values.isEmpty())
        throw FormatException(Format("A template uses the unknown key '{0}'.", _values.firstKey()));
}

}
