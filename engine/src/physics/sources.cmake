# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the physics area.
target_sources(engine PRIVATE
  src/physics/BoxCollider.cpp
  src/physics/CircleCollider.cpp
  src/physics/ClosestRay.cpp
  src/physics/Collider.cpp
  src/physics/ContactRelay.cpp
  src/physics/ConvexHull.cpp
  src/physics/Frame2D.cpp
  src/physics/LayerCollisionMatrix.cpp
  src/physics/PhysicsWorld.cpp
  src/physics/PolygonCollider.cpp
  src/physics/Rigidbody.cpp
  src/physics/ShapeBuffer.cpp
  src/physics/TriggerTracker.cpp
)
