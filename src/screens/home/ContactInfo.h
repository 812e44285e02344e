#pragma once

#include <QString>

namespace Quorvane::Veltaro {

namespace Api {
struct StudyContactResponse;
}

/// The person whom the participants of a study can turn to.
struct ContactInfo {
    QString FirstName;
    QString LastName;
    QString EMail;
    QString Degree;
    QString Phone;
    QString Institute;

    static ContactInfo From(const Api::StudyContactResponse& response);

    /// Whether there are both names and an address.
    bool IsComplete() const { return !FirstName.isEmpty() && !LastName.isEmpty() && !EMail.isEmpty(); }
    /// With the degree, if there is one.
    QString NameLine() const;
};

}
