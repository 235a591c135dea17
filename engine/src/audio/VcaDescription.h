/*
 * Plain record tying a path and a bank to integer bus entries.
 */
#pragma once
#include <string>
#include <vector>

namespace engine {

struct VcaDescription {
    std::string path;
    std::string bank;
    std::vector<int> buses;
};

} // namespace engine
