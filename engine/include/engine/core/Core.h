// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a component usually needs from the engine's core.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Multicast.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
