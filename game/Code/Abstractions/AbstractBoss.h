// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractUnit.h"

// A second base of the same shape for boss-type units; its blows write no log line.
class AbstractBoss : public AbstractUnit {
public:
    void Hit(int value, DeathType type) override {
        hp -= static_cast<float>(value);
        deathType = type;
        GameTrace::Line("blow ", static_cast<int>(type), " on ", gameObject().name(), ", hp ", hp);
    }
};
