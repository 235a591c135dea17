#pragma once
#include "engine/core/Core.h"

// One of the arena's two sets of waypoints for the summoned skeletons. So far only what the
// arena refers to; the waypoints come with the summoned skeletons.
class NecroSkeletonWaypoints : public engine::Component {};
