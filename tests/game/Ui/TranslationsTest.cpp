// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the screens, the heads-up display, the dialogs and the shop draw has its German, and
// fits its box in English and in German. The walk of the built scene finds every label's words
// by the object that draws them; the words the code draws elsewhere come from the template
// xgettext makes of the code (build/languages/code.pot); the dialogs and the shop's items from
// their files. Run, it also writes the template of what the scene and the data draw
// (build/languages/drawn.pot), which scripts/update-translations.sh merges into po/.
#include "game/GameFixture.h"
#include "support/SilentAudio.h"

#include "Autoplay/DemoLabel.h"
#include "Code/Ads/HouseAdvertising.h"
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Shop/CategoryScript.h"
#include "Code/Shop/ShopItem.h"
#include "Code/Ui/DeviceHints.h"
#include "Code/Ui/LanguageChoice.h"
#include "Code/Ui/Languages.h"
#include "Code/Ui/NameForm.h"
#include "Code/Ui/SavingNotice.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "Scene/GameScene.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Catalogue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::ui::Text;

// One text the game draws: its English, where it is drawn, and the label that draws it.
struct Drawn {
    // The untranslated words, which are also the key looked up in the German catalogue.
    std::string english;
    std::string where;
    // What replaces %s when the text is measured; empty for a text that takes none.
    std::string argument;
    // Points into the loaded scene and is not owned. It is null when the label was not found; such
    // a text still needs its German but is not measured.
    const Text* label = nullptr;
    // Kept apart from the label because the code draws some texts at another size than the label
    // has while the scene is walked.
    int fontSize = 0;
};

// Climbs from the object to its root, which gives the names leaf first, then joins them in
// reverse, as in "Screens Canvas/Shop".
std::string PathOf(const engine::GameObject& o) {
    std::vector<const std::string*> names;
    for (const engine::GameObject* p = &o; p; p = p->parent())
        names.push_back(&p->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

// Replaces the first %s only, and returns words without one unchanged. "Cost: %s" with "1000000"
// becomes "Cost: 1000000".
std::string Filled(std::string_view words, std::string_view argument) {
    std::string out(words);
    const size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, argument);
    return out;
}

// Writes a text as a string of a gettext template. Quotes and backslashes get a backslash before
// them, and a line break becomes the two characters \n so that the msgid stays on one line. Other
// bytes, UTF-8 included, pass through as they are.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// The constructor does all the collecting: it loads the scene, builds the demo's label, plays a
// frame, loads both catalogues and lets Gather fill `drawn`. The tests then read that list, so a
// new source of words belongs in Gather, where both the check for a translation and the check for
// fit will see it.
class Translations : public GameFixture {
protected:
    Translations() {
        engine.AddSystem<engine::InputSystem>();
        engine.AddSystem<engine::RenderSystem>();
        ui = &engine.AddSystem<engine::ui::UiSystem>(engine);
        engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
        testsupport::AddSilentAudio(engine);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        // The attract demo's words are built only while it plays.
        DemoLabel::Build(engine.scene());
        Frames(1);
        std::string error;
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor. A catalogue that fails to load is reported with its
        // error, and the test body still runs.
        EXPECT_TRUE(german.Load(std::string(LL_LANGUAGE_DIR) + "/de.mo", error)) << error;
        EXPECT_TRUE(code.Load(std::string(LL_LANGUAGE_DIR) + "/code.mo", error)) << error;
        Gather();
    }

    // Finds an object by the end of its path, so callers need not spell out the whole hierarchy.
    // The first match in the walk wins, so the given end should be long enough to be unique.
    // Returns null when nothing matches.
    engine::GameObject* At(const std::string& path) {
        engine::GameObject* found = nullptr;
        engine.scene().ForEachObject(
            [&](engine::GameObject& o) {
                const std::string full = PathOf(o);
                // The length is compared first so that the subtractions cannot wrap around. The
                // match must also start at a whole name: "Shop/Title" fits "Canvas/Shop/Title" but
                // not "Canvas/BigShop/Title".
                if (full.size() >= path.size() &&
                    full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                    (full.size() == path.size() || full[full.size() - path.size() - 1] == '/'))
                    found = &o;
                // Returning false ends the walk once the object is found.
                return found == nullptr;
            },
            true);
        return found;
    }
    // A path that no longer exists fails the test by name and gives null, so the callers check the
    // label before they read its font size.
    const Text* LabelAt(const std::string& path) {
        engine::GameObject* o = At(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponentInChildren<Text>(true) : nullptr;
    }

    // Fills `drawn` from the scene's labels, the device hints, the dialogs, the shop's items and
    // last the table of words set by code. The same English may be added many times, once for each
    // place, since each place has its own box to fit.
    void Gather() {
        engine.scene().ForEachObject(
            [&](engine::GameObject& o) {
                for (const auto& c : o.components()) {
                    const auto* t = dynamic_cast<const Text*>(c.get());
                    // Only labels marked as translated count. The source is taken and not the
                    // shown text, because the source is what the catalogue is keyed by.
                    if (t && t->translated())
                        drawn.push_back({t->source(), PathOf(o), t->argument(), t, t->fontSize()});
                }
                return true;
            },
            true);
        std::vector<DeviceHints*> hintsFound;
        engine.scene().FindAllOfType<DeviceHints>(hintsFound, true);
        for (const DeviceHints* o : hintsFound) {
            for (const DeviceHints::Hint& h : o->hints()) {
                // A hint has several wordings for one label, and the scene walk sees only what the
                // label holds at that moment. Each wording is therefore added and measured on that
                // label. Empty ones are left out: in gettext the empty msgid is the catalogue's
                // header.
                for (const std::string& words : h.texts) {
                    const Text* label = h.label.Get();
                    if (!words.empty() && label)
                        drawn.push_back({words, PathOf(label->gameObject()), {}, label, label->fontSize()});
                }
            }
        }
        // The lines of both actors are measured in this one bubble.
        const Text* cloud = LabelAt("Player/MessegeCloud");
        for (const auto& file : Files("Dialogs")) {
            const auto dialog = Dialog::Load(engine.resources(), "Dialogs/" + file);
            for (const auto* words : {&dialog->firstActorWords, &dialog->secondActorWords}) {
                for (const std::string& line : *words)
                    drawn.push_back({line,
                                     "Resources/Dialogs/" + file + ".json",
                                     {},
                                     cloud,
                                     cloud ? cloud->fontSize() : 0});
            }
        }
        const Text* title = LabelAt("ShopCategory/Title");
        const Text* description = LabelAt("ShopCategory/Description");
        for (const auto& file : Files("Shop")) {
            const auto item = ShopItem::Load(engine.resources(), "Shop/" + file);
            const std::string where = "Resources/Shop/" + file + ".json";
            drawn.push_back({item->title, where, {}, title, title ? title->fontSize() : 0});
            drawn.push_back(
                {item->description, where, {}, description, description ? description->fontSize() : 0});
        }
        // The words the code sets on its labels as play goes, each on its label with the widest
        // number it takes.
        struct Placed {
            const char* english;
            // The widest value expected, so that the fit holds for smaller ones too: 2147483647 is
            // the largest 32-bit int, ten digits long.
            const char* argument;
            // The end of a path, as LabelAt takes it. A renamed object in the scene has to be
            // renamed here as well.
            const char* label;
            // 0 means the label's own size. Only a text the code shows at another size names one,
            // as the long title does.
            int fontSize;
        };
        const Placed placed[] = {
            {NameForm::kNewHighScore, "", "NameForm/Window/Title", 0},
            {NameForm::kNotOnTheBoard, "2147483647", "NameForm/Window/Title", NameForm::kLongTitleSize},
            {NameForm::kOnlyAboveZero, "", "NameForm/Window/Reason", 0},
            {NameForm::kBoardIsFull, "2147483647", "NameForm/Window/Reason", 0},
            {SettigsControler::kBlankNameWarning, "", "NameForm/Window/nameWarning", 0},
            {SavingNotice::kText, "", "SavingNotice/Notice/Text", 0},
            {SavingNotice::kInUseText, "", "SavingNotice/Notice/Text", 0},
            {HouseAdvertising::kRewardIn, "5", "Ad Window/Countdown", 0},
            {"Nothing here", "", "ShopCategory/Title", 0},
            {"Cost: %s", "1000000", "ShopCategory/Cost", 0},
            {"Too few coins: %s more needed", "1000000", "ShopCategory/Reason", 0},
            {"Already open: choose it in Options", "", "ShopCategory/Reason", 0},
            {"You have it already", "", "ShopCategory/Reason", 0},
            {"Charges full: spend them on the ultimate first", "", "ShopCategory/Reason", 0},
            {"Not for sale: coins are picked up on the street", "", "ShopCategory/Reason", 0},
        };
        for (const Placed& p : placed) {
            const Text* label = LabelAt(p.label);
            drawn.push_back({p.english, p.label, p.argument, label,
                             p.fontSize ? p.fontSize : (label ? label->fontSize() : 0)});
        }
    }

    // Gives the names without folder or extension, as the callers put both back themselves. They
    // are sorted because a directory iterator's order is unspecified, and the failure messages
    // should not change order from one machine to another.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(LL_TEST_ASSET_DIR) + "/Resources/" + folder)) {
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::ui::UiSystem* ui = nullptr;
    engine::ui::Catalogue german;
    // Only its originals are read: they are the list of texts found in the code.
    engine::ui::Catalogue code;
    std::vector<Drawn> drawn;
};

} // namespace

TEST_F(Translations, EveryTextTheGameDrawsHasItsGerman) {
    // Without this, a walk that found next to nothing would pass, as no text would be missing.
    ASSERT_GT(drawn.size(), 100u);
    std::vector<std::string> missing;
    std::set<std::string> told;
    for (const Drawn& d : drawn) {
        // The insert succeeds only the first time, so a text drawn in ten places is reported once,
        // with the first place that draws it. The set is shared with the loop below, so the code's
        // template does not report it again.
        if (!german.Has(d.english) && told.insert(d.english).second)
            missing.push_back(d.where + " draws \"" + d.english + "\"");
    }
    for (std::string_view english : code.Originals()) {
        if (!german.Has(english) && told.insert(std::string(english)).second)
            missing.push_back("the code (build/languages/code.pot) draws \"" + std::string(english) + "\"");
    }
    std::string list;
    for (const std::string& m : missing)
        list += "\n  " + m;
    // Not an ASSERT: the template below must still be written when texts are missing, since that
    // is when translators need it.
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts have no German in po/de.po (add them, "
                                 << "scripts/update-translations.sh merges the template):" << list;

    // The template of what the scene and the data draw, for translators.
    std::map<std::string, std::set<std::string>> where;
    // Gathers all places under one English text, because a gettext template may hold each msgid
    // only once. The map and set also keep the output sorted, so it changes only when the texts or
    // their places do.
    for (const Drawn& d : drawn)
        where[d.english].insert(d.where);
    std::ofstream pot(std::string(LL_LANGUAGE_DIR) + "/drawn.pot");
    // The entry with the empty msgid is the header, which tells the gettext tools to read the file
    // as UTF-8.
    pot << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (const auto& [english, places] : where) {
        for (const std::string& place : places)
            pot << "#. " << place << "\n";
        // Marks the text as a format string, so that gettext's checks can compare the placeholders
        // of a translation with the original's.
        if (english.find("%s") != std::string::npos) pot << "#, c-format\n";
        pot << "msgid " << Quoted(english) << "\nmsgstr \"\"\n\n";
    }
}

// German fits the box, or, where the English runs over it already (a dialog's longest lines take a
// fourth line in their bubble), takes no more room than the English.
TEST_F(Translations, EveryGermanTextFitsItsBoxWhereTheEnglishDoes) {
    // Counts the texts that really were measured, because those without a label or a RectTransform
    // are skipped and the test could otherwise pass with nothing checked.
    int measured = 0;
    for (const Drawn& d : drawn) {
        if (!d.label) continue;
        const auto* rect = d.label->gameObject().GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        const engine::ui::Rect box = rect->canvasRect();
        // The wrapping width is a whole number, 0 for a label that does not wrap. Rounding can put
        // it up to half a unit over the box: 199.6 wraps at 200. The 0.5 added to the limits below
        // allows for that.
        const int wrap = d.label->wrap() ? static_cast<int>(std::lround(box.size.x)) : 0;
        const auto measure = [&](std::string_view words) {
            return ui->MeasureText(d.label->font(), d.fontSize, Filled(words, d.argument), wrap);
        };
        const glm::ivec2 english = measure(d.english);
        const glm::ivec2 shown = measure(german.Translate(d.english));
        const std::string said = Filled(german.Translate(d.english), d.argument);
        ++measured;
        // The limit is the larger of the box and the English. In a box 200 wide, an English text
        // of 180 lets the German reach 200.5, and an English text of 230 lets it reach 230.
        EXPECT_LE(static_cast<float>(shown.x), std::max(box.size.x + 0.5f, static_cast<float>(english.x)))
            << "\"" << said << "\" (" << d.where << ") is " << shown.x << " wide, its box " << box.size.x
            << ", the English " << english.x;
        // Height is checked only where the label wraps, since there longer words turn into more
        // lines.
        if (d.label->wrap()) {
            EXPECT_LE(static_cast<float>(shown.y), std::max(box.size.y + 0.5f, static_cast<float>(english.y)))
                << "\"" << said << "\" (" << d.where << ") is " << shown.y << " tall, its box " << box.size.y
                << ", the English " << english.y;
        }
    }
    EXPECT_GT(measured, 100);
}

// In German the shop's page shows its item's label looked up from the title, and a purchase still
// grants by the title itself, as the story tells it.
TEST_F(Translations, TheShopShowsAnItemsGermanLabelAndGrantsByItsTitle) {
    CategoryScript* page = engine.scene().FindFirstOfType<CategoryScript>(true);
    ASSERT_NE(page, nullptr);
    // The shop's screen and its category page shown, as the shop's buttons show them.
    At("Screens Canvas/Shop")->SetActive(true);
    page->gameObject().SetActive(true);
    Frames(1);
    ui->SetLanguage("de", german);
    // Needed for the purchase to be written to the log that the last line reads. It is turned off
    // again right after Buy, and nothing between the two can leave the test early, as the fatal
    // check stands above.
    GameTrace::enabled() = true;
    page->GetCategory(CategoryScript::ItemType::Charge);
    EXPECT_EQ(page->title.Get()->text(), "Drohnenladung");
    // The label shows German while its source stays the item's English title, the name under which
    // the purchase is traced below.
    EXPECT_EQ(page->title.Get()->source(), "Dron Charges");
    EXPECT_EQ(page->cost.Get()->text(), "Preis: 30");
    EXPECT_EQ(page->description.Get()->text(),
              "Ein Drohnenschuss für diesen Lauf. Kauf so viele, wie du willst.");
    // The reason follows the balance as it changes under the open page.
    Data::coins = 10;
    // The page has to notice the new balance by itself in this frame, as GetCategory is not called
    // again. With a price of 30 and 10 coins, 20 are missing.
    Frames(1);
    EXPECT_EQ(page->reason.Get()->text(), "Zu wenig Münzen: 20 fehlen noch");
    Data::coins = 100;
    page->Buy();
    GameTrace::enabled() = false;
    EXPECT_EQ(SceneService<Game>::Get(false)->dronChargeCount, 1);
    // 100 coins less the price of 30 leave 70, and the trace names the item by its English title
    // though the page is in German.
    EXPECT_TRUE(log.Contains("bought Dron Charges for 30: coins 70"));
}

TEST_F(Translations, EveryLanguageOfTheGameHasItsCatalogueAndEveryCatalogueItsLanguage) {
    std::set<std::string> built;
    for (const auto& entry : std::filesystem::directory_iterator(LL_LANGUAGE_DIR)) {
        // code.mo is the template of the code's texts and not a language, so it is left out.
        if (entry.path().extension() == ".mo" && entry.path().stem() != "code")
            built.insert(entry.path().stem().string());
    }
    std::set<std::string> listed;
    for (const Languages::Language& l : Languages::kAll) {
        // English has no catalogue of its own, being the source text.
        if (std::string(l.code) != Languages::kEnglish) listed.insert(l.code);
    }
    // Comparing the whole sets catches both mistakes: a listed language without its .mo file, and
    // a .mo file that no language in the list uses.
    EXPECT_EQ(built, listed);
}
