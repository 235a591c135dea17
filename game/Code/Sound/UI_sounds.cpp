// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/UI_sounds.h"

// Answers the message UI_click by passing the click's event path to OneShot.
void UI_sounds::UI_click() {
    OneShot("event:/UI/Click");
}

void UI_sounds::DescribeMessages(engine::MessageTable& table) {
    CueComponent::DescribeMessages(table);
    table.Add("UI_click", &UI_sounds::UI_click);
}
