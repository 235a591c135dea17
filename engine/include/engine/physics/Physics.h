// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a component usually needs from the engine's physics.
#include "engine/physics/BodyType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
