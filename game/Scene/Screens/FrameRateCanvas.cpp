// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/FrameRateCounter.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/ScreenTrace.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr glm::vec2 kBox{220, 76};
constexpr int kFont = 48;
// DejaVu Sans sets every digit on the same advance: 0.636 of the size.
constexpr float kDigitStep = 31;

} // namespace

void Screens::FrameRate(engine::Scene& s, const Served& to) {
    engine::GameObject& canvas = ScreenKit::Canvas(s, "Frame Rate Canvas", kFrameRateSortOrder);
    engine::GameObject& root = s.CreateObject("FrameRate", &canvas);
    // The upper right corner, clear of the coins, the hearts and the score along the top.
    root.AddComponent<engine::ui::RectTransform>().Place({1, 0}, {-24, 18}, kBox, {1, 0});
    root.AddComponent<ScreenTrace>();
    ScreenKit::Fill(s, root, "Backing", {0.02f, 0.02f, 0.06f, 0.55f}, {0, 0}, kBox);
    ScreenKit::Label(s, root, "Unit", "FPS", {62, 0}, {110, kBox.y}, kFont,
                     engine::ui::TextAnchor::MiddleLeft)
        .color = ScreenKit::kTextDim;
    auto& counter = root.AddComponent<FrameRateCounter>();
    for (int place = 0; place < FrameRateCounter::kPlaces; ++place) {
        const glm::vec2 at{-30 - kDigitStep * static_cast<float>(place), 0};
        for (int d = 0; d < 10; ++d) {
            const std::string digit(1, static_cast<char>('0' + d));
            auto& label = ScreenKit::Label(s, root, ("Digit " + std::to_string(place) + digit).c_str(),
                                           digit.c_str(), at, {kDigitStep + 8, kBox.y}, kFont);
            label.SetText(digit);
            label.color = ScreenKit::kText;
            // Off until the first half second is measured.
            label.SetEnabled(false);
            counter.digits[place][d] = label;
        }
    }
    canvas.SetActive(false);
    to.general.frameRate = canvas;
}
