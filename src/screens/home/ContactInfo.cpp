/*
 * Turns the backend's contact reply into plain strings, with an empty one for each missing field,
 * and joins the line that shows the name.
 */
#include "screens/home/ContactInfo.h"

#include "rest/records/studies/Studies.h"

namespace Quorvane::Veltaro {

ContactInfo ContactInfo::From(const Api::StudyContactResponse& response)
{
    return {
        .FirstName = response.FirstName().value_or(""),
        .LastName = response.LastName().value_or(""),
        .EMail = response.Email().value_or(""),
        .Degree = response.Degree().value_or(""),
        .Phone = response.PhoneNumber().value_or(""),
        .Institute = response.Institute().value_or(""),
    };
}

// The degree brings its own space, so "Dr." gives "Dr. First Last" and no degree gives "First
// Last".
QString ContactInfo::NameLine() const
{
    return (Degree.isEmpty() ? QString() : Degree + ' ') + FirstName + ' ' + LastName;
}

}
