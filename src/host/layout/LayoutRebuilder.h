#pragma once

namespace Quorvane {
class SceneObject;
}

/// Runs the layout passes for whatever has changed: all widths first, then all heights.
namespace Quorvane::LayoutRebuilder {

/// The object, and the groups that it lies in, are laid out before the next painting. Cheap; null is ignored.
void MarkForRebuild(SceneObject* object);
/// Lays the object out now, with everything else that is marked, for code that must read the result.
void ForceRebuild(SceneObject* object);
/// Lays out what is marked, and what that marks in turn. The frame loop calls it.
void Flush();

/// Brings the sizes that the object asks for along one axis up to date, without placing anything.
void Measure(SceneObject* object, int axis);

}
