// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/FIRESTORM.h"

namespace {
constexpr const char* kIdle = "event:/Ambience/Ambience_zone_1/Firestorm idle";
}

void FIRESTORM::OnFirstFrame() {
    _idle = AttachedOneShot(kIdle);
    _started = true;
}

// The fire object is active only while its tile burns: each later lighting roars again.
void FIRESTORM::OnEnable() {
    if (_started) _idle = AttachedOneShot(kIdle);
}

void FIRESTORM::firestorm_Create() {
    OneShot("event:/Ambience/Ambience_zone_1/FirestormTest2d");
}

void FIRESTORM::firestorm_Close() {
    Stop(_idle, engine::StopMode::Immediate);
    OneShot("event:/Ambience/Ambience_zone_1/Firestorm_close");
}

void FIRESTORM::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("firestorm_Create", &FIRESTORM::firestorm_Create);
    table.Add("firestorm_Close", &FIRESTORM::firestorm_Close);
}

// What it keeps playing goes with its object.
void FIRESTORM::OnDestroy() {
    Stop(_idle, engine::StopMode::Immediate);
}
