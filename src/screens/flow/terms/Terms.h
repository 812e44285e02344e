#pragma once

#include "host/core/Owner.h"
#include "rest/records/shared/Enums.h"

/// The versions of the two documents that the logged-in participant must accept.
namespace Quorvane::Veltaro::Terms {

using Type = Api::Enums::TermsType;

/// It comes with the translations, as the documents themselves do.
QString VersionToAccept(Type type);
/// What the backend has acknowledged.
QString RemotelyAccepted(Type type);
/// What was accepted on this device.
QString LocallyAccepted(Type type);

/// Whether the text has the form major.minor.
bool IsVersion(const QString& text);
/// An accepted version that is malformed was never accepted. A required one that is malformed asks for nothing new.
bool IsOlder(const QString& accepted, const QString& required);

void SendAcceptance(const QString& version, Type type, Action onSuccess = {});
/// Sends the acceptance, and once the backend has it, stores the version and goes on.
void OnTermsAccepted(const QString& version, Type type, Action next = {});

}
