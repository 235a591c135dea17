// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "BusDescription.h"
#include "ClipDescription.h"
#include "EventDescription.h"
#include "SnapshotDescription.h"
#include "SoundEntry.h"
#include "VcaDescription.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Everything the loaded banks define. Descriptions are held by pointer so
// their addresses stay put while more banks load (the mixer keeps them).
struct BankRegistry {
    BankRegistry() {
        BusDescription master;
        master.path = "bus:/";
        buses.push_back(master);
    }

    int FindBus(std::string_view path) const {
        for (size_t i = 0; i < buses.size(); ++i)
            if (buses[i].path == path) return static_cast<int>(i);
        return -1;
    }
    int FindVca(std::string_view path) const {
        for (size_t i = 0; i < vcas.size(); ++i)
            if (vcas[i].path == path) return static_cast<int>(i);
        return -1;
    }
    // True when `bus` is `root` or lies under it.
    bool IsUnder(int bus, int root) const {
        for (int b = bus; b >= 0; b = buses[static_cast<size_t>(b)].parent)
            if (b == root) return true;
        return false;
    }

    std::vector<BusDescription> buses;
    std::vector<VcaDescription> vcas;
    std::map<std::string, std::unique_ptr<EventDescription>, std::less<>> events;
    std::map<std::string, std::unique_ptr<SnapshotDescription>, std::less<>> snapshots;
    std::map<std::string, std::shared_ptr<ClipDescription>, std::less<>> clips;
    std::vector<std::unique_ptr<SoundEntry>> sounds;
    std::vector<std::string> banks;
};

} // namespace engine
