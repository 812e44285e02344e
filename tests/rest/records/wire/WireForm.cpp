/*
 * Checks a record type against a JSON sample in three ways: by reading the sample and writing it
 * back, by comparing the list of required members, and by running the given construction without
 * arguments.
 */
#include "rest/records/wire/WireForm.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro::Api {

void ExpectWireForm(
    const ValueType& type, void* record, const Action& construct, const QByteArray& json, const char* required)
{
    SCOPED_TRACE(type.record().name);
    // `record` must point to an object of the type that `type` describes, since nothing here can
    // check the untyped pointer.
    Json::ReadValue(type, record, json);
    EXPECT_EQ(Json::WriteValue(type, record, Json::Style::Compact), json);
    // The key is looked up with its quotes, so "userId" does not pass for "id".
    for (const auto& member : type.record().inJson)
        EXPECT_TRUE(json.contains('"' + member.key + '"')) << member.key;

    QStringList declared;
    for (const auto& member : type.record().members) {
        if (member.options.Has(MemberOptions::IsRequired))
            declared += member.name;
    }
    // A null `required` stands for a record without required members and is compared as an empty
    // list.
    EXPECT_EQ(declared.join(','), required ? required : "");

    if (required) {
        // The first name counts: "id,name" expects the message about "id".
        const QString message = Format("{0} is a required property for {1} and cannot be null",
            QString(required).section(',', 0, 0), type.record().name);
        EXPECT_THAT(construct, testing::ThrowsMessage<Exception>(message.toStdString()));
    } else {
        EXPECT_NO_THROW(construct());
    }
}

}
