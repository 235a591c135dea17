// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/SettigsControler.h"

#include "Code/Ui/LeaderTable.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/PlayerName.h"
#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "SoundScripts/VCA_CONTROL.h"
#include "SoundScripts/VCA_TOGGLE.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// Looks for the VCA_CONTROL on the slider's own object, so the stored volume reaches a VCA only
// through the control that moves it. An unassigned slider, or one without that component, is
// passed over silently and its level is not set.
void PutVolume(const engine::Handle<engine::ui::Slider>& slider, float power) {
    if (const engine::ui::Slider* control = slider.Get()) {
        if (VCA_CONTROL* vca = control->GetComponent<VCA_CONTROL>()) vca->SetVolume(power);
    }
}

// The on/off counterpart of PutVolume, with the VCA_TOGGLE found on the box itself.
void PutSwitch(const engine::Handle<engine::ui::Toggle>& toggle, bool on) {
    if (const engine::ui::Toggle* control = toggle.Get()) {
        if (VCA_TOGGLE* vca = control->GetComponent<VCA_TOGGLE>()) vca->SetOn(on);
    }
}

} // namespace

// SetParam has to come first: until it has copied Data, the working copy holds the header's zeros
// and false switches, and ApplyVolumes would put silence on the VCAs.
void SettigsControler::OnCreateService() {
    SetParam();
    ApplyVolumes();
    EventBus::setParams.Add(this, &SettigsControler::SetParam);
    _subscribed = true;
    if (engine::ui::Toggle* man = ManSkinToggle.Get()) {
        // The returned token is kept so that OnDestroyService can take off exactly this handler.
        // The handler looks its box up again through the handle on each change instead of keeping
        // the pointer found here.
        _manSkinChange = man->onValueChanged.Add([this](bool on) {
            if (engine::ui::Toggle* changed = ManSkinToggle.Get())
                KeepOneSkin(*changed, GirlSkinToggle.Get(), on);
        });
    }
    if (engine::ui::Toggle* girl = GirlSkinToggle.Get()) {
        _girlSkinChange = girl->onValueChanged.Add([this](bool on) {
            if (engine::ui::Toggle* changed = GirlSkinToggle.Get())
                KeepOneSkin(*changed, ManSkinToggle.Get(), on);
        });
    }
    // Set without notifying, so that showing the stored choice is not taken for a change made by
    // the player.
    if (engine::ui::Toggle* box = reducedMotionToggle.Get()) box->SetIsOnWithoutNotify(Data::reducedMotion);
    if (engine::ui::InputField* field = nameField.Get()) field->characterLimit = PlayerName::kMostCharacters;
    if (GuiPointerListener* button = leaderBoard.Get()) {
        _leaderBoardClick =
            button->OnClick.Add([this](const engine::ui::PointerEventData&) { OpenLeaderBoard(); });
    }
}

// Undoes OnCreateService. Clearing _subscribed here keeps the destructor from removing the bus
// handler a second time.
void SettigsControler::OnDestroyService() {
    if (GuiPointerListener* button = leaderBoard.Get()) button->OnClick.Remove(_leaderBoardClick);
    _leaderBoardClick = 0;
    if (engine::ui::Toggle* man = ManSkinToggle.Get()) man->onValueChanged.Remove(_manSkinChange);
    if (engine::ui::Toggle* girl = GirlSkinToggle.Get()) girl->onValueChanged.Remove(_girlSkinChange);
    _manSkinChange = _girlSkinChange = 0;
    if (_subscribed) EventBus::setParams.Remove(this, &SettigsControler::SetParam);
    _subscribed = false;
}

SettigsControler::~SettigsControler() {
    // Destroyed at once, no hook took the handler off the static bus.
    if (_subscribed) EventBus::setParams.Remove(this, &SettigsControler::SetParam);
}

void SettigsControler::OnFirstFrame() {
    _saveLoad = SceneService<SaveLoadSettings>::Find();
    _menuControler = SceneService<MenuControler>::Find();
    _game = SceneService<Game>::Find();
    // The sliders show the volumes as they are stored, whatever range their screen gave them.
    for (engine::ui::Slider* slider : {soundSlider.Get(), musicSlider.Get()}) {
        if (!slider) continue;
        // Whole steps from 0 to kMostPower match the stored volumes, so a slider's value can be
        // copied to and from Data without any scaling.
        slider->SetWholeNumbers(true);
        slider->SetRange(0, kMostPower);
    }
    // The stored skin is put on here and only here at launch.
    ApplySkin();
}

// Overwrites the whole working copy but moves no slider or box and applies no volume. SetAudioUi
// and SetSkinUi refresh the screens, and ApplyVolumes makes the levels heard.
void SettigsControler::SetParam() {
    soundPower = Data::soundPower;
    musicPower = Data::musicPower;
    soundOn = Data::soundOn;
    musicOn = Data::musicOn;
    ManSkinOn = Data::ManSkinOn;
    GirlSkinOn = Data::GirlSkinOn;
    if (engine::ui::Toggle* girl = GirlSkinToggle.Get()) girl->SetInteractable(Data::GirlSkinOpen);
}

// Writes all six fields, whichever screen was applied: applying the audio screen also writes back
// the skin choice as last read. Code that changes these settings in Data therefore has to raise
// setParams, or the next apply would put the old values back.
void SettigsControler::GetParam() {
    Data::soundPower = soundPower;
    Data::musicPower = musicPower;
    Data::soundOn = soundOn;
    Data::musicOn = musicOn;
    Data::GirlSkinOn = GirlSkinOn;
    Data::ManSkinOn = ManSkinOn;
}

// Reads Data and not the working copy, so the screen opens on the last applied settings and drops
// whatever its controls were left at.
void SettigsControler::SetAudioUi() {
    if (engine::ui::Slider* slider = soundSlider.Get()) slider->SetValue(Data::soundPower);
    if (engine::ui::Slider* slider = musicSlider.Get()) slider->SetValue(Data::musicPower);
    if (engine::ui::Toggle* box = soundToggle.Get()) box->SetIsOn(Data::soundOn);
    if (engine::ui::Toggle* box = musicToggle.Get()) box->SetIsOn(Data::musicOn);
    GameTrace::Line("audio screen shows sound ", Data::soundPower, Data::soundOn ? " on" : " off", ", music ",
                    Data::musicPower, Data::musicOn ? " on" : " off");
}

// The order matters: the controls fill the working copy, ApplyVolumes and GetParam both read that
// copy, and the save comes once Data is up to date. A control that is not assigned leaves its
// field as it was.
void SettigsControler::SetAudioOptions() {
    if (const engine::ui::Slider* slider = soundSlider.Get()) soundPower = slider->value();
    if (const engine::ui::Slider* slider = musicSlider.Get()) musicPower = slider->value();
    if (const engine::ui::Toggle* box = soundToggle.Get()) soundOn = box->isOn();
    if (const engine::ui::Toggle* box = musicToggle.Get()) musicOn = box->isOn();
    ApplyVolumes();
    GetParam();
    if (SaveLoadSettings* saves = _saveLoad.Get()) saves->Save();
    GameTrace::Line("audio settings saved: sound ", soundPower, soundOn ? " on" : " off", ", music ",
                    musicPower, musicOn ? " on" : " off");
}

void SettigsControler::SetSkinUi() {
    // Set without the one-of-two rule, which is for the player's clicks; a stored choice of
    // both shows the man, as the skin applied would be.
    engine::ui::Toggle* man = ManSkinToggle.Get();
    engine::ui::Toggle* girl = GirlSkinToggle.Get();
    // With both skins stored as on and both boxes present, this gives true && !true, so the girl's
    // box is off and only the man's is on. Without a man's box the girl's shows her stored value
    // unchanged.
    if (girl) girl->SetIsOnWithoutNotify(Data::GirlSkinOn && !(man && Data::ManSkinOn));
    if (man) man->SetIsOnWithoutNotify(Data::ManSkinOn);
    GameTrace::Line("skin screen shows ", man && man->isOn()     ? "Man"
                                          : girl && girl->isOn() ? "Girl"
                                                                 : "none");
}

// Saves the choice before ApplySkin announces it. Should both fields be true, the man is the skin
// traced here and the one ApplySkin puts on.
void SettigsControler::SetSkinOptions() {
    if (const engine::ui::Toggle* girl = GirlSkinToggle.Get()) GirlSkinOn = girl->isOn();
    if (const engine::ui::Toggle* man = ManSkinToggle.Get()) ManSkinOn = man->isOn();
    GetParam();
    if (SaveLoadSettings* saves = _saveLoad.Get()) saves->Save();
    GameTrace::Line("skin settings saved: ", ManSkinOn ? "Man" : GirlSkinOn ? "Girl" : "none");
    ApplySkin();
}

void SettigsControler::SetReducedMotion(int on) {
    // Only 1 turns it on; any other number turns it off. The value goes straight into Data, as the
    // working copy has no field for it.
    Data::reducedMotion = on == 1;
    if (SaveLoadSettings* saves = _saveLoad.Get()) saves->Save();
    GameTrace::Line("reduced motion ", Data::reducedMotion ? "on" : "off", ", saved");
}

// Works from the working copy, never from the controls, which is why it can undo what they tried.
// With a power of 70 and the sound switched off, the bus is told 0, while the VCA components get
// 70 and "off" separately, so the level is still there when the sound is switched on again.
void SettigsControler::ApplyVolumes() {
    // For an engine audio source outside the VCAs, which a SoundControler keeps at the sound's level.
    EventBus::SetSound(soundOn ? soundPower : 0);
    // Every sound of the scene and the music play under these VCAs, at their own full volume:
    // the levels are put here and nowhere else, so each is scaled once, and what the audio
    // screen shows is what plays from the first frame of a launch, its screen shown or not.
    PutVolume(soundSlider, soundPower);
    PutSwitch(soundToggle, soundOn);
    PutVolume(musicSlider, musicPower);
    PutSwitch(musicToggle, musicOn);
}

// The man is tested first and so wins when both are on. With neither on, nothing is sent and the
// player's skin is left alone.
void SettigsControler::ApplySkin() const {
    if (ManSkinOn)
        EventBus::GetSkin("Man", EventBus::TargetSwitch::Player);
    else if (GirlSkinOn)
        EventBus::GetSkin("Girl", EventBus::TargetSwitch::Player);
}

// Turning the girl's box on switches the man's off. If that raises the man's own handler, it
// arrives here with `on` false, finds the girl's box on and leaves things as they are, so the two
// handlers do not chase each other.
void SettigsControler::KeepOneSkin(engine::ui::Toggle& changed, engine::ui::Toggle* other, bool on) {
    if (on) {
        if (other) other->SetIsOn(false);
        return;
    }
    // One skin is always worn: the only box that is on cannot be turned off.
    if (!other || !other->isOn()) changed.SetIsOnWithoutNotify(true);
}

void SettigsControler::DescribeMessages(engine::MessageTable& table) {
    // The base class adds its own entries first. The names below are plain strings, so renaming a
    // method does not rename its message, and the compiler will not catch a sender that uses the
    // old one.
    SceneService<SettigsControler>::DescribeMessages(table);
    table.Add("ApplyScore", &SettigsControler::ApplyScore);
    table.Add("ExitForm", &SettigsControler::ExitForm);
    table.Add("OpenLeaderBoard", &SettigsControler::OpenLeaderBoard);
    table.Add("SetParam", &SettigsControler::SetParam);
    table.Add("GetParam", &SettigsControler::GetParam);
    table.Add("SetAudioUi", &SettigsControler::SetAudioUi);
    table.Add("SetAudioOptions", &SettigsControler::SetAudioOptions);
    table.Add("SetSkinUi", &SettigsControler::SetSkinUi);
    table.Add("SetSkinOptions", &SettigsControler::SetSkinOptions);
    table.Add("SetReducedMotion", &SettigsControler::SetReducedMotion);
}

// A missing field counts as an empty name, so it takes the same path as one of only spaces: the
// form stays open and the scene is not reloaded.
void SettigsControler::ApplyScore() {
    engine::ui::InputField* field = nameField.Get();
    const std::string name = PlayerName::Clean(field ? field->text() : std::string());
    if (name.empty()) {
        AskForTheNameAgain();
        return;
    }
    const Game* game = SceneService<Game>::Get(false);
    // A score that does not qualify only goes without this trace line; the form still closes and
    // the scene still reloads.
    if (SaveScore(game->score, name)) GameTrace::Line("leaderboard: ", name, " enters with ", game->score);
    if (MenuControler* menus = SceneService<MenuControler>::Get(false)) {
        if (engine::GameObject* form = menus->nameForm.Get()) form->SetActive(false);
    }
    engine().LoadScene(0);
}

// Enters nothing and loads no scene, so the run's score is still there for the next confirm. The
// field is emptied and focused, ready for typing.
void SettigsControler::AskForTheNameAgain() {
    engine::Log::Warning("The name typed for the leaderboard is blank; the form asks again");
    if (engine::ui::Text* warning = nameWarning.Get()) {
        warning->SetTranslated(kBlankNameWarning);
        warning->gameObject().SetActive(true);
    }
    if (engine::ui::InputField* field = nameField.Get()) {
        field->SetText({});
        field->Focus();
    }
}

void SettigsControler::ExitForm() {
    engine().LoadScene(0);
}

// Cleans the name itself because it is public and may be handed raw text. A name ApplyScore has
// already cleaned comes through unchanged.
bool SettigsControler::SaveScore(int value, const std::string& name) {
    std::string entered = PlayerName::Clean(name);
    if (entered.empty()) return false;
    // Scores and names are two lists matched by index, so both are handed to Insert together.
    return LeaderTable::Insert(Data::leaderBoard, Data::leaderName, value, std::move(entered));
}

void SettigsControler::OpenLeaderBoard() {
    if (MenuControler* menus = SceneService<MenuControler>::Get(false)) {
        if (engine::GameObject* screen = menus->leaderBoard.Get()) screen->SetActive(true);
    }
    // The table is filled on each opening, so it shows scores entered since the last one, and even
    // when no menu service was found.
    if (LeaderBoard* table = board.Get()) table->Fill();
    // Checked first so that no names are cleaned for a trace that is switched off.
    if (GameTrace::enabled()) {
        // The shorter list sets the row count: with 5 scores and 4 names, 4 rows are traced and
        // neither index runs past its end.
        const size_t rows = std::min(Data::leaderBoard.size(), Data::leaderName.size());
        for (size_t i = 0; i < rows; ++i)
            GameTrace::Line("leaderboard row ", i + 1, ": ", PlayerName::Clean(Data::leaderName[i]), " ",
                            Data::leaderBoard[i]);
    }
}
