#pragma once
#include <string>

// An authored conversation, shown by the text service.
struct Dialog final {
    std::string name;
};
