#pragma once

#include "devtools/server/core/Json.h"

namespace Quorvane::Veltaro::Server {

/// Raises a Refusal that names the first place where a request body departs from its shape.
///
/// A shape is JSON that mirrors the body. An object lists all members, with "?" after the optional ones; an array
/// holds the shape of its elements; a text is "int", "number", "bool", "text", "date", "span", "guid", "email" or
/// the allowed names joined by "|".
void CheckShape(const Json& body, const Json& shape, const QString& place = "body");

}
