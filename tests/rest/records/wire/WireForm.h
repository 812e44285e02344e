#pragma once

#include "rest/records/core/Record.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro::Api {

void ExpectWireForm(
    const ValueType& type, void* record, const Action& construct, const QByteArray& json, const char* required);

/// `json` holds every member of the record, in the order of the wire. It must be written back as it was read.
/// `required` names every required member, in order and parted by commas. Made without arguments, the record must
/// refuse the first of them.
template <class T>
void ExpectWireForm(const QByteArray& json, const char* required = nullptr)
{
    T record = Blank<T>();
    ExpectWireForm(
        TypeOf<T>, &record, [] { T(); }, json, required);
}

}
