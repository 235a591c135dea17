// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Shop/ShopItem.h"
#include "engine/core/FileLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using testing_support::BytesReadSoFar;

// A dialog or a shop item of a gigabyte was read whole before its JSON was looked at.
TEST(AuthoredFileLimit, ADialogOrShopItemOverItsLimitIsNotReadAndSaysNothing) {
    struct Case {
        const char* path;
        // The test file is made one byte larger than this, the smallest size that counts as over
        // the limit.
        uint64_t limit;
        // True when what it loaded says or sells something.
        std::function<bool(engine::Resources&)> load;
        // The end of the expected warning, which must follow the limit directly, so it starts with
        // its own semicolon.
        const char* consequence;
    };
    const Case cases[] = {
        {"Dialogs/Big", Dialog::kMaxFileBytes,
         [](engine::Resources& r) {
             const auto dialog = Dialog::Load(r, "Dialogs/Big");
             return !dialog->order.empty() || !dialog->firstActorWords.empty();
         },
         "; it says nothing"},
        {"Shop/Big", ShopItem::kMaxFileBytes,
         [](engine::Resources& r) {
             // An item whose file was not read has its path as title and a cost of 0, so a
             // difference in either means that something was loaded.
             const auto item = ShopItem::Load(r, "Shop/Big");
             return item->title != "Shop/Big" || item->cost != 0;
         },
         "; it sells nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testing_support::TempDir root;
        const std::filesystem::path file = root.path() / "Resources" / (std::string(c.path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(testing_support::MakeSparseFile(file.string(), c.limit + 1));
        engine::Resources resources;
        resources.SetAssetRoot(root.path().string());

        engine::LogCapture log;
        // The count is a running total, so only its growth across the load matters.
        const uint64_t readBefore = BytesReadSoFar();
        EXPECT_FALSE(c.load(resources));
        // The bound is the limit, not zero: small reads during the load may pass, but reading the
        // whole file would add limit + 1 bytes and fail.
        EXPECT_LT(BytesReadSoFar() - readBefore, c.limit);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(file.string() + " is " + std::to_string(c.limit + 1) +
                                 " bytes, more than the limit of " + engine::FileLimit::Amount(c.limit) +
                                 c.consequence));
        // The refused file must keep its size: the load may not cut it short or write over it.
        EXPECT_EQ(std::filesystem::file_size(file), c.limit + 1);
    }
}
