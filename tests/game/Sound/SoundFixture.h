// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A street world with the real sound banks on the null output, recording every request.
#include "game/World/StreetFixture.h"
#include "support/SilentAudio.h"

#include "engine/audio/AudioSystem.h"

#include <sstream>

namespace soundtest {

class SoundFixture : public streettest::StreetFixture {
protected:
    SoundFixture() { audio = &testsupport::AddSilentAudio(engine, true); }

    // The requests since the last call, one word each: "create <path>", "attach", "start",
    // "release", "stop immediate" / "stop fade", "bus <path> fade", "param <name>=<value>".
    std::vector<std::string> Taken() {
        std::vector<std::string> out;
        for (const engine::AudioOperation& op : audio->recorded()) {
            using K = engine::AudioOperation::Kind;
            const char* mode = op.mode == engine::StopMode::Immediate ? "immediate" : "fade";
            switch (op.kind) {
            case K::Create:
                out.push_back("create " + op.path);
                break;
            case K::Start:
                out.push_back("start");
                break;
            case K::Stop:
                out.push_back(std::string("stop ") + mode);
                break;
            case K::Release:
                out.push_back("release");
                break;
            case K::Attach:
                out.push_back("attach");
                break;
            case K::SetParameter: {
                std::ostringstream s;
                s << "param " << op.text << "=" << op.value;
                out.push_back(s.str());
                break;
            }
            case K::StopBus:
                out.push_back("bus " + op.path + " " + mode);
                break;
            case K::SetVcaVolume: {
                std::ostringstream s;
                s << "vca " << op.path << "=" << op.value;
                out.push_back(s.str());
                break;
            }
            case K::SetBusVolume:
                out.push_back("busvolume " + op.path);
                break;
            case K::PlayClip:
                out.push_back("clip " + op.path);
                break;
            }
        }
        audio->ClearRecorded();
        return out;
    }

    engine::AudioSystem* audio = nullptr;
};

} // namespace soundtest
