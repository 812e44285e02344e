#include "rest/records/wire/WireForm.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro::Api {

void ExpectWireForm(
    const ValueType& type, void* record, const Action& construct, const QByteArray& json, const char* firstRequired)
{
    SCOPED_TRACE(type.record().name);
    Json::ReadValue(type, record, json);
    EXPECT_EQ(Json::WriteValue(type, record, Json::Style::Compact), json);
    for (const auto& member : type.record().inJson)
        EXPECT_TRUE(json.contains('"' + member.key + '"')) << member.key;

    if (firstRequired) {
        const QString message =
            Format("{0} is a required property for {1} and cannot be null", firstRequired, type.record().name);
        EXPECT_THAT(construct, testing::ThrowsMessage<Exception>(message.toStdString()));
    } else {
        EXPECT_NO_THROW(construct());
    }
}

}
