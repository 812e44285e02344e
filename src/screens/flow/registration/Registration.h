#pragma once

#include "host/frames/Routine.h"

#include <QString>

/// How a citizen scientist gets an account: address, password, language if need be, terms, and the first login.
namespace Quorvane::Veltaro::Registration {

void StartRegistrationProcess();
void ShowLegalTermsLayout(const QString& email, const QString& password);
/// What may pass is offered again, from the request that met it. A refusal is said, and leads back to the first page.
Routine RegistrationRoutine(QString email, QString password);

}
