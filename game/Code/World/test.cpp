// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/test.h"

#include "Code/Utilits/EventBus.h"

// Requests the "CityApocalypse" skin for NonPlayer targets when the object is sent the message
// "Test".
void test::Test() {
    EventBus::GetSkin("CityApocalypse", EventBus::TargetSwitch::NonPlayer);
}

void test::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    table.Add("Test", &test::Test);
}
