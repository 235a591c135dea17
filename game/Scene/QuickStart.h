#pragma once
#include "engine/core/Core.h"

// For looking at a run without playing up to it: the run starts at once, as if this many
// arches had been passed, optionally with the world already in its apocalypse look. Set from
// the command line (`--arches N`, `--apocalypse`); a normal launch leaves it off.
class QuickStart final : public engine::Component {
public:
    struct Settings {
        int arches = 0;
        bool apocalypse = false;
        bool any() const { return arches > 0 || apocalypse; }
    };
    // Read when the scene is built; kept for the process, like the command line itself.
    static Settings& settings();

    Settings chosen;

protected:
    void OnFirstFrame() override;
};
