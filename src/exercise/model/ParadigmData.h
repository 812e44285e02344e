#pragma once

#include "exercise/shapematching/ShapeManipulator.h"
#include "exercise/shapematching/ShapeMatcher.h"
#include "foundation/data/SingletonScriptableObject.h"

namespace Quorvane::Veltaro {

/// How the symbols of the digit-symbol task are prepared and scored. Changing the asset changes recorded scores.
class ParadigmData : public SingletonScriptableObject<ParadigmData> {
public:
    static constexpr auto FilePath = "Resources/ParadigmData";

    static const ShapeMatching::ShapeManipulator& LoadedSymbolManipulator() { return Instance()._manipulator; }
    static ShapeMatching::ShapeMatcher& SymbolMatcher() { return Instance()._matcher; }

    /// Raises FormatException for a value that is missing or of the wrong kind.
    void Load(const QByteArray& json);

private:
    ShapeMatching::ShapeManipulator _manipulator;
    ShapeMatching::ShapeMatcher _matcher;
};

}
