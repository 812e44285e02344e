/*
 * Declares accessors that hand out const references, so a caller can use a preset but not put
 * another in its place.
 */
#pragma once

#include "ui/framework/animations/LayoutTransition.h"

/// The app's transitions. Each is one shared object.
namespace Quorvane::Veltaro::Transition {

constexpr float MIN_ZOOM = 0.95f;
constexpr float MAX_ZOOM = 1.05f;
constexpr float MIN_MOVE = 0.05f;
constexpr float MAX_MOVE = 0.05f;
constexpr float MAX_V_MOVE = 0.05f;

/// These five all cross-fade.
const LayoutTransitionPtr& BackTransition();
const LayoutTransitionPtr& SlideDown();
const LayoutTransitionPtr& SlideUp();
const LayoutTransitionPtr& SlideFromLeft();
const LayoutTransitionPtr& SlideFromRight();

const LayoutTransitionPtr& FadeIn();
const LayoutTransitionPtr& FadeOut();

inline const LayoutTransitionPtr& Default()
{
    // This is the very object that SlideFromRight returns, so a change to that preset changes the
    // default too.
    return SlideFromRight();
}

}
