#include "engine/core/Core.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { engine::Engine e; EXPECT_FALSE(e.hasScene()); }
