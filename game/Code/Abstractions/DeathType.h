// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The kind of a blow. It travels with every hit; death states read it to choose their animation.
// `Null` marks that no special death applies (the plain word is a macro in C++).
enum class DeathType : int32_t {
    Laser = 0,
    fall = 1,
    succubFire = 2,
    sword = 3,
    dron = 4,
    ulty = 5,
    fireBollet = 6,
    Null = 7
};
