#pragma once

#include "rest/records/shared/Enums.h"

#include <QString>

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
/// This device has accepted the version to accept, and the backend has not acknowledged it yet.
bool AwaitsBackend(Type type);
/// Neither the backend nor this device knows of an acceptance of the version to accept, or of any before it.
bool IsNeverAccepted(Type type);

/// Accepted on this device, before the backend has it.
void SaveAcceptedHere(const QString& version, Type type);
/// The backend has it.
void SaveAccepted(const QString& version, Type type);

}
